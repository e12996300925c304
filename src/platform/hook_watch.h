#pragma once
// What the program needs to watch over its hooks: where the system says the pointer is, and a
// line for a developer's debugger when it had to act.
#include <optional>
#include <string_view>

#include "emulation/hook_watchdog.h"

namespace stickvane::platform {

// The pointer's position in the coordinates the mouse hook receives; nothing where the input
// source cannot lose its hooks, which leaves nothing to watch.
std::optional<CursorPoint> CursorPosition();

// A line for the debugger (or standard error where there is no such channel); never a file
// and never shown to the user.
void WriteDebugLine(std::string_view line);

}  // namespace stickvane::platform
