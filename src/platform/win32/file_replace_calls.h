#pragma once
// The system calls a save puts its new file in place with, kept apart so that a test can make
// them stop half-way, as a virus scanner, a full disk or a network share can.
#include <windows.h>

namespace stickvane::platform {

struct FileReplaceCalls {
  decltype(&ReplaceFileW) replaceFile = &ReplaceFileW;
  decltype(&MoveFileExW) moveFile = &MoveFileExW;
};

// The calls in use: the system's, unless a test has put others in.
FileReplaceCalls& CurrentFileReplaceCalls();

}  // namespace stickvane::platform
