#pragma once
// The pause key: one press parks the joystick at its centre and gives the pointer back to the
// desktop; the next press puts the pointer back where it was and resumes, so the stick picks up
// where it left off instead of jumping.
#include <cstdint>

#include "emulation/joystick_channel.h"
#include "hook/input_status.h"

namespace stickvane {

class PointerInjector;

struct PauseState {
  std::int32_t key = 0;  // 0: no pause key
  bool paused = false;
  // The key was down at the last look. Starts set so that a key still held from its capture
  // (or from before a change of key) must come up before it counts.
  bool keyHeld = true;
  std::int32_t mouseX = 0;  // the pointer when paused
  std::int32_t mouseY = 0;
};

// A new key keeps the pause as it is; a pause left without a key ends at the next tick.
void SetPauseKey(PauseState& pause, std::int32_t key);

// Acts on a press of the pause key and on the end of a pause; true when the rest of the tick must
// rest: while paused, and on the tick that ends a pause.
bool UpdatePause(const InputStatus& status, PauseState& pause, JoystickChannel& channel,
                 PointerInjector& pointer);

}  // namespace stickvane
