#pragma once
// The program's one way to note a failure, or a step it took by itself, for whoever looks into
// it: never shown to the user, never written to a file. Every line starts "stickvane: ".
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/log.cpp  standard error, where whoever started the program from a terminal (or the
//                  session's journal) sees it
//   win32/log.cpp  the debugger output (OutputDebugStringA), read by a debugger or DebugView
//   fake/log.cpp   each line recorded
#include <string_view>

namespace stickvane::platform {

// "stickvane: <what>" as one line.
void Log(std::string_view what);

}  // namespace stickvane::platform
