#pragma once
// One emulation tick, step by step: re-centre the pointer and the wheel, snapshot the
// conditions, honour the disable chords, compute the axes and buttons, send the report.
#include <cstdint>
#include <optional>

#include "emulation/condition_states.h"
#include "emulation/devices.h"
#include "emulation/joystick_channel.h"
#include "emulation/key_taps.h"
#include "emulation/mapping_tables.h"
#include "emulation/pause_key.h"
#include "emulation/response_shaping.h"
#include "emulation/stick_motion.h"
#include "hook/input_status.h"

namespace stickvane {

inline constexpr std::int32_t kAbsoluteCentre = 32768;

// The test page's two refreshes, called at their places in the tick.
class TickObserver {
 public:
  virtual ~TickObserver() = default;
  virtual void ShowMouseState() {}
  virtual void ShowJoystickState() {}
};

struct EmulationState {
  MappingTables tables;
  ConditionStates conditions{};
  SourceValues sources{};
  ResponseShaping response{};
  PauseState pause{};
  StickFeel stick{};
  MotionStick motionStick{};
  AxisSmoothing smoothing{};
  // Set by the caller before each report: the presses since the last report, for the joystick's
  // buttons; and before each tick, the presses since the last tick, for the re-centring keys.
  KeyTaps buttonTaps{};
  KeyTaps centringTaps{};
};

// With `taps`, a key pressed since the last look counts as down even if it is up again.
bool AnyKeyDown(const InputStatus& status, const std::array<std::int32_t, kSlotsPerRow>& row,
                const KeyTaps* taps = nullptr);

// The moves to the horizontal and vertical centre that keep the other coordinate; none while the
// screen size is still unknown (no pointer move recorded yet).
std::optional<AbsoluteMove> HorizontalCentringMove(const InputStatus& status);
std::optional<AbsoluteMove> VerticalCentringMove(const InputStatus& status);
// The move to a pixel position, on the same terms.
std::optional<AbsoluteMove> PointerMoveTo(const InputStatus& status, std::int32_t x,
                                          std::int32_t y);

// The centring moves the bindings ask for; the vertical move is computed after the horizontal
// one has been injected, from the position that one left.
// A key tapped since the last tick re-centres as a held one does.
void RecentrePointer(const InputStatus& status, const KeyBindings& bindings,
                     PointerInjector& pointer, const KeyTaps* taps = nullptr);
// The wheel back to the middle of its range when a binding asks for it.
void RecentreWheel(InputStatus& status, const KeyBindings& bindings, const KeyTaps* taps = nullptr);
// Either chord held: the tick then sends nothing. A chord is held, never tapped.
bool IsJoystickDisabled(const InputStatus& status, const KeyBindings& bindings);
// The report's axes from the weighted condition and source sums, and its buttons from the
// bindings.
void ComputeAxes(const AxisWeights& weights, const ConditionStates& conditions,
                 const SourceValues& sources, JoystickReport& report);
// A button whose key was tapped since the last report is down in this one.
void ComputeButtons(const InputStatus& status, const KeyBindings& bindings, JoystickReport& report,
                    const KeyTaps* taps = nullptr);

// The whole tick. While paused only the mouse half of the test page and the joystick half's
// refresh run. `pauseKeyPresses` is the input path's count of the pause key's presses; `motion`
// the mouse's motion since the stick last moved, and the real time that took.
void RunEmulationTick(InputStatus& status, EmulationState& state, JoystickChannel& channel,
                      PointerInjector& pointer, TickObserver& observer,
                      std::uint32_t pauseKeyPresses, const MotionInput& motion);

// A report between ticks, for input that has just arrived: the axes and buttons from the record
// as it stands (and the motion given), none of the tick's other work. Nothing is sent while
// paused, while a disable chord is held, or when the report would be the one sent last. True
// when it sent one.
bool RunInputReport(const InputStatus& status, EmulationState& state, JoystickChannel& channel,
                    const MotionInput& motion);

}  // namespace stickvane
