#pragma once
// What the program needs to watch over its hooks: where the system says the pointer is.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/hook_watch.cpp  nothing to watch (no system removes the input sources' hooks)
//   win32/hook_watch.cpp  GetCursorPos
//   fake/hook_watch.cpp   the fake pointer
#include <optional>

#include "emulation/devices.h"

namespace stickvane::platform {

// The pointer's position in the coordinates the mouse hook receives; nothing where the input
// source cannot lose its hooks, which leaves nothing to watch.
std::optional<CursorPoint> CursorPosition();

}  // namespace stickvane::platform
