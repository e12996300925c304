#include "emulation/hook_watchdog.h"

#include <algorithm>

namespace stickvane {

HookWatchdog::MouseFields HookWatchdog::FieldsOf(const InputStatus& status) {
  return {status.MouseX,
          status.MouseY,
          status.WheelTotal,
          status.Keys[vk::kLeftButton],
          status.Keys[vk::kRightButton],
          status.Keys[vk::kMiddleButton]};
}

CursorPoint HookWatchdog::Confined(CursorPoint cursor, const InputStatus& status) {
  // Before the first move the record knows no screen; the pointer is taken as it is.
  if (status.ScreenWidth > 0) cursor.x = std::clamp(cursor.x, 0, status.ScreenWidth - 1);
  if (status.ScreenHeight > 0) cursor.y = std::clamp(cursor.y, 0, status.ScreenHeight - 1);
  return cursor;
}

namespace {

// Years of ticks; the count stops there, so that it and the next try's tick stay in range.
constexpr int kMostQuietTicks = 1 << 30;

}  // namespace

bool HookWatchdog::Look(const InputStatus& status, std::optional<CursorPoint> cursor) {
  const MouseFields fields = FieldsOf(status);
  if (!lastFields_ || fields != *lastFields_) {
    // The hook is alive: a new silence starts from here.
    lastFields_ = fields;
    quietTicks_ = 0;
    reinstallAt_ = silentTicks_;
    wait_ = silentTicks_;
  } else if (quietTicks_ < kMostQuietTicks) {
    ++quietTicks_;
  }

  const std::optional<CursorPoint> confined =
      cursor ? std::optional(Confined(*cursor, status)) : std::nullopt;
  const bool moved = confined && lastCursor_ && *confined != *lastCursor_;
  lastCursor_ = confined;
  if (!moved || quietTicks_ < reinstallAt_) return false;
  // A minute at the most between two tries.
  constexpr int kLongestWaitInSilences = 60;
  wait_ = std::min(2 * wait_, kLongestWaitInSilences * silentTicks_);
  reinstallAt_ = quietTicks_ + wait_;
  return true;
}

}  // namespace stickvane
