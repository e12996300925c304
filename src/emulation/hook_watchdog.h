#pragma once
// Windows removes a low-level hook without notice when one call overran the system's time limit
// (a stalled user-interface thread, a machine under load); the program would then see no input
// again. The watchdog notices: the pointer moved, as the system reports it, while the mouse hook
// has recorded nothing for a while.
#include <cstdint>
#include <optional>

#include "emulation/devices.h"
#include "hook/input_status.h"

namespace stickvane {

class HookWatchdog {
 public:
  // `silentMs`: how long without a sign of the mouse hook makes it silent.
  explicit HookWatchdog(std::int64_t silentMs) : silentMs_(silentMs) {}

  // One look, once per tick, at `nowMs` on a steady clock. `cursor`: where the system says the
  // pointer is; nothing where the system cannot say, which turns the watchdog off. True when the
  // hooks should be installed again. A silence that goes on after that (the new hooks dropped
  // before their first call, or never called) is answered again, each time after twice the silence
  // before, up to a minute: input is never lost for good, and a system that refuses the hooks is
  // not asked on every tick.
  bool Look(const InputStatus& status, std::optional<CursorPoint> cursor, std::int64_t nowMs);

 private:
  // What only the mouse hook changes (and the tick's wheel re-centring, which at worst makes
  // a silence look shorter).
  struct MouseFields {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t wheel = 0;
    std::uint8_t left = 0;
    std::uint8_t right = 0;
    std::uint8_t middle = 0;
    bool operator==(const MouseFields&) const = default;
  };
  static MouseFields FieldsOf(const InputStatus& status);
  // The hook confines the pointer to the primary screen; a pointer moving beyond it is no
  // reason to expect a change in the record.
  static CursorPoint Confined(CursorPoint cursor, const InputStatus& status);

  std::int64_t silentMs_;
  std::optional<MouseFields> lastFields_;
  std::optional<CursorPoint> lastCursor_;
  std::int64_t quietSinceMs_ = 0;
  // Of the current silence: how long into it the hooks are installed again, and the wait
  // between the last time and that.
  std::int64_t reinstallAtMs_ = 0;
  std::int64_t waitMs_ = 0;
};

}  // namespace stickvane
