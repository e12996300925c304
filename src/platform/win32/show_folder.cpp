#include "platform/show_folder.h"

#include <windows.h>
// Needs the types windows.h declares.
#include <shellapi.h>

#include <system_error>

namespace stickvane::platform {

bool ShowFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  // ShellExecute reports success as a value above 32.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace stickvane::platform
