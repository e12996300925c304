#pragma once
// The primary screen as the Linux platform knows it: its place on the X screen and its size.
// The hook library asks for the size on every pointer move, so it is kept here and refreshed
// when the X server announces a change, never fetched from the server while the hook waits.
#include <algorithm>
#include <cstdint>

namespace stickvane::platform {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

void SetPrimaryScreen(const ScreenRect& screen);
// All zero until the first hook installation has read it.
ScreenRect PrimaryScreen();

// The pixel of one axis of the screen at `origin` with `size` pixels for a coordinate of the
// 0..65535 absolute range, which Windows spreads over the primary screen. The nearest pixel, so
// that a pixel converted to the range by rounding (as a re-centring move's other coordinate is)
// comes back unchanged; truncating would creep the pointer a pixel up or left on some rows.
// Coordinates outside the range land on the screen's edge.
inline int AbsoluteToPixel(std::int32_t absolute, int origin, int size) {
  if (size <= 0) return origin;
  const std::int64_t clamped = std::clamp<std::int32_t>(absolute, 0, 65535);
  const std::int64_t pixel = (clamped * size + 32768) / 65536;
  return origin + static_cast<int>(std::min<std::int64_t>(pixel, size - 1));
}

}  // namespace stickvane::platform
