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

bool HookWatchdog::Look(const InputStatus& status, std::optional<CursorPoint> cursor,
                        std::int64_t nowMs) {
  const MouseFields fields = FieldsOf(status);
  if (!lastFields_ || fields != *lastFields_) {
    // The hook is alive: a new silence starts from here.
    lastFields_ = fields;
    quietSinceMs_ = nowMs;
    reinstallAtMs_ = silentMs_;
    waitMs_ = silentMs_;
  }
  const std::int64_t quietMs = nowMs - quietSinceMs_;

  const std::optional<CursorPoint> confined =
      cursor ? std::optional(Confined(*cursor, status)) : std::nullopt;
  const bool moved = confined && lastCursor_ && *confined != *lastCursor_;
  lastCursor_ = confined;
  if (!moved || quietMs < reinstallAtMs_) return false;
  // A minute at the most between two tries.
  constexpr std::int64_t kLongestWaitInSilences = 60;
  waitMs_ = std::min(2 * waitMs_, kLongestWaitInSilences * silentMs_);
  reinstallAtMs_ = quietMs + waitMs_;
  return true;
}

}  // namespace stickvane
