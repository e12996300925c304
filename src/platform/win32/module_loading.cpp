#include "platform/win32/module_loading.h"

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

}  // namespace

std::wstring ProgramFolder() {
  std::wstring path = ProgramPath();
  const std::size_t separator = path.find_last_of(L"\\/");
  if (path.empty() || separator == std::wstring::npos) return {};
  path.erase(separator + 1);
  return path;
}

HMODULE LoadModuleAt(const std::wstring& path) {
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                  LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Systems without the restricted search flags (Windows 7 before KB2533623) reject them as an
  // invalid parameter; the full path still pins the library itself.
  if (module == nullptr && GetLastError() == ERROR_INVALID_PARAMETER) {
    module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  return module;
}

}  // namespace stickvane::platform
