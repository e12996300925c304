#pragma once
// The programs running now, for the per-game profiles, and the folder the profiles are kept in.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/running_programs.cpp  /proc: each process's executable and command line, read once a
//                               process
//   win32/running_programs.cpp  a process snapshot (CreateToolhelp32Snapshot)
//   fake/running_programs.cpp   what a test starts and ends
#include <filesystem>
#include <string>
#include <vector>

namespace stickvane::platform {

struct RunningProcess {
  std::string executable;              // its path, or its file name where only that is known
  std::vector<std::string> arguments;  // its command line, word by word, the first included
  bool operator==(const RunningProcess&) const = default;
};

// Every process running now that the system lets the program see.
std::vector<RunningProcess> RunningProcesses();

// %APPDATA%\Stickvane\profiles on Windows; $XDG_CONFIG_HOME/stickvane/profiles (by default
// ~/.config/stickvane/profiles) on Linux. Empty when the system names no such place.
std::filesystem::path ProfilesFolder();

}  // namespace stickvane::platform
