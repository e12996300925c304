#pragma once
// What the program needs to watch over its hooks: where the system says the pointer is, and a
// line for a developer's debugger when it had to act.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/hook_watch.cpp  nothing to watch (no system removes the input sources' hooks); the
//                         lines go to standard error (system_error.cpp, with the other
//                         error lines)
//   win32/hook_watch.cpp  GetCursorPos; the lines go to OutputDebugStringA
//   fake/hook_watch.cpp   the fake pointer; each line recorded
#include <optional>
#include <string_view>

#include "emulation/devices.h"

namespace stickvane::platform {

// The pointer's position in the coordinates the mouse hook receives; nothing where the input
// source cannot lose its hooks, which leaves nothing to watch.
std::optional<CursorPoint> CursorPosition();

// A line for the debugger (or standard error where there is no such channel); never a file
// and never shown to the user.
void WriteDebugLine(std::string_view line);

}  // namespace stickvane::platform
