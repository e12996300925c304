#pragma once
// Opening a folder in the desktop's file manager, made first when it does not exist yet.
//
// Implemented once in each backend folder, in a file named after this header:
//   linux/show_folder.cpp  the desktop's handler for the folder's file: URL (QDesktopServices)
//   win32/show_folder.cpp  the shell's "open" verb (ShellExecuteW)
//   fake/show_folder.cpp   records the folder for the tests
#include <filesystem>

namespace stickvane::platform {

// False when the folder could not be made or no file manager took it.
bool ShowFolder(const std::filesystem::path& folder);

}  // namespace stickvane::platform
