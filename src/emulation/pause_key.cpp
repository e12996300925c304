#include "emulation/pause_key.h"

#include "emulation/emulation_tick.h"
#include "emulation/joystick_report.h"

namespace stickvane {
namespace {

// Axes at the centre, the throttle where it stands, every button up.
void ParkJoystick(JoystickChannel& channel) {
  if (!channel.IsOpen()) return;
  JoystickReport report = channel.Report();
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (axis != kThrottleAxis) report.Analog[axis] = kAxisCentre;
  }
  for (int button = 0; button < kJoystickButtonCount; ++button) report.Digital[button] = 0;
  channel.Send(report);
}

}  // namespace

void SetPauseKey(PauseState& pause, std::int32_t key, std::uint32_t presses) {
  if (key == pause.key) return;
  pause.key = key;
  pause.pressesTaken = presses;
  pause.keyHeld = true;
}

bool UpdatePause(const InputStatus& status, PauseState& pause, std::uint32_t presses,
                 JoystickChannel& channel, PointerInjector& pointer) {
  if (pause.key == 0 && !pause.paused) return false;
  // Unsigned: the count may have wrapped around since the last tick.
  std::uint32_t newPresses = pause.key != 0 ? presses - pause.pressesTaken : 0;
  pause.pressesTaken = presses;
  const bool down = pause.key != 0 && IsKeyDown(status, pause.key);
  if (newPresses == 0 && down && !pause.keyHeld) newPresses = 1;
  pause.keyHeld = down;
  const bool pressed = newPresses % 2 == 1;
  if (!pause.paused) {
    if (!pressed) return false;
    pause.paused = true;
    pause.mouseX = status.MouseX;
    pause.mouseY = status.MouseY;
    ParkJoystick(channel);
    return true;
  }
  if (!pressed && pause.key != 0) return true;
  pause.paused = false;
  if (const auto move = PointerMoveTo(status, pause.mouseX, pause.mouseY)) {
    pointer.MoveAbsolute(*move);
  }
  // The system hands the move to the hooks only after this tick; computed now, the stick would
  // jump to where the pointer was left for one report. The next tick starts from the old place.
  return true;
}

}  // namespace stickvane
