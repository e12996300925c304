#include "platform/library.h"

#include <windows.h>

#include <string>

#include "platform/win32/module_loading.h"
#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"

namespace stickvane::platform {

std::string HookLibraryFileName() {
  return "Hook.dll";
}

// Windows always names the running module (GetModuleFileName); the start path is not needed.
void SetStartPath(const char*) {}

std::unique_ptr<Library> Library::LoadFromProgramFolder(const std::string& fileName) {
  std::wstring path = ProgramFolder();
  if (path.empty()) return nullptr;
  path += WideFromUtf8(fileName);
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
