#include "platform/hook_watch.h"

#include <windows.h>

namespace stickvane::platform {

std::optional<CursorPoint> CursorPosition() {
  // Per-monitor aware, as the program's manifest makes it: physical pixels, as the hook gets.
  POINT point{};
  if (!GetCursorPos(&point)) return std::nullopt;
  return CursorPoint{point.x, point.y};
}

}  // namespace stickvane::platform
