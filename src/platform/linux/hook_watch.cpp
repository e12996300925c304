#include "platform/hook_watch.h"

namespace stickvane::platform {

// The input sources here call the installed procedures themselves; no system removes them.
std::optional<CursorPoint> CursorPosition() {
  return std::nullopt;
}

// WriteDebugLine is with the other error lines, in system_error.cpp.

}  // namespace stickvane::platform
