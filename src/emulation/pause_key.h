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
  // The input path's count of the key's presses that has been acted on: each press after it
  // turns the pause over once, however short it was.
  std::uint32_t pressesTaken = 0;
  // The record showed the key down at the last tick. A press the count missed (Windows may drop
  // the hook that counts, silently) still counts once the record shows it; set at first, so a
  // key still held from its capture must come up first.
  bool keyHeld = true;
  std::int32_t mouseX = 0;  // the pointer when paused
  std::int32_t mouseY = 0;
};

// A new key keeps the pause as it is; a pause left without a key ends at the next tick.
// `presses` is the input path's count of the new key's presses so far: those already made (the
// one that assigned it, say) turn nothing over.
void SetPauseKey(PauseState& pause, std::int32_t key, std::uint32_t presses);

// Acts on the presses of the pause key since the last tick (`presses` is the input path's count
// of them) and on the end of a pause; true when the rest of the tick must rest: while paused,
// and on the tick that ends a pause. An even number of presses between two ticks leaves the
// pause as it was; a press the record shows but the count does not is one press.
bool UpdatePause(const InputStatus& status, PauseState& pause, std::uint32_t presses,
                 JoystickChannel& channel, PointerInjector& pointer);

}  // namespace stickvane
