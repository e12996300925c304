#include "platform/library.h"

#include <windows.h>

#include <string>

#include "platform/win32/module_loading.h"
#include "platform/win32/system_error.h"

namespace stickvane::platform {

namespace {

std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

}  // namespace

std::string HookLibraryFileName() {
  return "Hook.dll";
}

// Windows always names the running module (GetModuleFileName); the start path is not needed.
void SetStartPath(const char*) {}

std::unique_ptr<Library> Library::LoadFromProgramFolder(const std::string& fileName) {
  std::wstring path = ProgramFolder();
  if (path.empty()) return nullptr;
  path += Widen(fileName);
  HMODULE module = LoadModuleAt(path);
  if (module == nullptr) {
    // The user sees only that the library cannot be loaded; the reason is for whoever looks.
    const DWORD error = GetLastError();
    LogSystemFailure("cannot load " + fileName + " from the program's folder", error);
    return nullptr;
  }
  return std::unique_ptr<Library>(new Library(module));
}

Library::~Library() {
  FreeLibrary(static_cast<HMODULE>(handle_));
}

ExportAddress Library::Find(const char* name) const {
  // FARPROC and ExportAddress are both plain function pointers; the caller casts to the
  // export's real signature.
  return reinterpret_cast<ExportAddress>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace stickvane::platform
