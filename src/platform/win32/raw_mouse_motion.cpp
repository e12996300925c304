#include "platform/win32/raw_mouse_motion.h"

#include "platform/win32/own_input.h"

namespace stickvane::platform {

namespace {
constexpr double kAbsoluteRange = 65535.0;
}  // namespace

MotionCounts RawMouseMotion::Take(HANDLE device, const RAWMOUSE& mouse, SIZE primary,
                                  SIZE virtualDesktop) {
  if (mouse.ulExtraInformation == kOwnInputMark) return {};
  if ((mouse.usFlags & MOUSE_MOVE_ABSOLUTE) == 0) {
    return {static_cast<double>(mouse.lLastX), static_cast<double>(mouse.lLastY)};
  }
  // Places with no device behind them are another program's (a remote control or input sharing
  // tool's SendInput): one more device, whose moves are the changes of its place. A game's
  // SetCursorPos never reaches Raw Input (Windows, Wine 8), and the program's own moves are
  // marked, above.
  const SIZE span = (mouse.usFlags & MOUSE_VIRTUAL_DESKTOP) != 0 ? virtualDesktop : primary;
  const POINT place{mouse.lLastX, mouse.lLastY};
  const auto last = lastPlace_.find(device);
  // The first place of a device is where it starts, no motion yet.
  if (last == lastPlace_.end()) {
    lastPlace_.emplace(device, place);
    return {};
  }
  const MotionCounts motion{(place.x - last->second.x) * span.cx / kAbsoluteRange,
                            (place.y - last->second.y) * span.cy / kAbsoluteRange};
  last->second = place;
  return motion;
}

}  // namespace stickvane::platform
