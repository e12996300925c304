#include "platform/hook_watch.h"

namespace stickvane::platform {

// The input sources here call the installed procedures themselves; no system removes them.
std::optional<CursorPoint> CursorPosition() {
  return std::nullopt;
}

}  // namespace stickvane::platform
