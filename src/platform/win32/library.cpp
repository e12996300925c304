#include "platform/library.h"

#include <windows.h>

#include <string>

#include "platform/win32/system_error.h"

namespace stickvane::platform {

namespace {

// The running program's own path. Paths longer than MAX_PATH are possible, and the system
// truncates silently (returning the buffer's size), so grow the buffer until it fits.
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      LogSystemFailure("cannot find the program's own path", GetLastError());
      return {};
    }
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= 32768) return {};  // beyond the longest path the system accepts
    path.resize(path.size() * 2);
  }
}

std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

HMODULE LoadByFullPath(const std::wstring& path) {
  // Only the library's own folder and System32 for anything it imports in turn: never the
  // current folder or PATH.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                  LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Systems without the restricted search flags (Windows 7 before KB2533623) reject them as an
  // invalid parameter; the full path still pins the library itself.
  if (module == nullptr && GetLastError() == ERROR_INVALID_PARAMETER) {
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  return module;
}

}  // namespace

std::string HookLibraryFileName() {
  return "Hook.dll";
}

// Windows always names the running module (GetModuleFileName); the start path is not needed.
void SetStartPath(const char*) {}

std::unique_ptr<Library> Library::LoadFromProgramFolder(const std::string& fileName) {
  std::wstring path = ProgramPath();
  const std::size_t separator = path.find_last_of(L"\\/");
  if (path.empty() || separator == std::wstring::npos) return nullptr;
  path.erase(separator + 1);
  path += Widen(fileName);
  HMODULE module = LoadByFullPath(path);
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
