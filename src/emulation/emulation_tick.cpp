#include "emulation/emulation_tick.h"

#include <algorithm>
#include <cstring>

#include "emulation/joystick_report.h"
#include "hook/win_types.h"

namespace stickvane {

namespace {

constexpr double kAxisStart = kAxisCentre + 0.5;  // plus 0.5 so truncation rounds
constexpr double kAxisMin = kAxisLowest;
constexpr double kAxisMax = kAxisHighest;
constexpr double kAxisSpan = kAxisHighest;
constexpr double kAbsoluteRange = 65536.0;
constexpr int kWheelUnitsPerStep = win::WHEEL_DELTA;

bool IsBoundKeyDown(const InputStatus& status, std::int32_t code) {
  // 0 marks an unbound slot, whatever the record says about entry 0.
  return code != 0 && IsKeyDown(status, code);
}

// A pixel coordinate on the 0..65535 absolute scale, to the nearest step. The hook keeps the
// pointer on the screen, so the result is in range; the clamp only keeps a stale or hand-made
// record from overflowing the conversion.
std::int32_t ToAbsolute(std::int32_t pixel, std::uint16_t size) {
  const double scaled =
      static_cast<double>(pixel) * kAbsoluteRange / static_cast<double>(size) + 0.5;
  return static_cast<std::int32_t>(std::clamp(scaled, 0.0, kAbsoluteRange - 1.0));
}

bool ScreenKnown(const InputStatus& status) {
  return status.ScreenWidth != 0 && status.ScreenHeight != 0;
}

bool ChordHeld(const InputStatus& status, std::int32_t first, std::int32_t second) {
  if (first == 0 && second == 0) return false;
  return (first == 0 || IsKeyDown(status, first)) && (second == 0 || IsKeyDown(status, second));
}

}  // namespace

bool AnyKeyDown(const InputStatus& status, const std::array<std::int32_t, kSlotsPerRow>& row,
                const KeyTaps* taps) {
  return std::any_of(row.begin(), row.end(), [&](std::int32_t code) {
    return IsBoundKeyDown(status, code) || (taps != nullptr && taps->Tapped(code));
  });
}

std::optional<AbsoluteMove> HorizontalCentringMove(const InputStatus& status) {
  if (!ScreenKnown(status)) return std::nullopt;
  return AbsoluteMove{kAbsoluteCentre, ToAbsolute(status.MouseY, status.ScreenHeight)};
}

std::optional<AbsoluteMove> VerticalCentringMove(const InputStatus& status) {
  if (!ScreenKnown(status)) return std::nullopt;
  return AbsoluteMove{ToAbsolute(status.MouseX, status.ScreenWidth), kAbsoluteCentre};
}

std::optional<AbsoluteMove> PointerMoveTo(const InputStatus& status, std::int32_t x,
                                          std::int32_t y) {
  if (!ScreenKnown(status)) return std::nullopt;
  return AbsoluteMove{ToAbsolute(x, status.ScreenWidth), ToAbsolute(y, status.ScreenHeight)};
}

void RecentrePointer(const InputStatus& status, const KeyBindings& bindings,
                     PointerInjector& pointer, const KeyTaps* taps) {
  if (AnyKeyDown(status, bindings[kRowCentreX], taps)) {
    if (const auto move = HorizontalCentringMove(status)) pointer.MoveAbsolute(*move);
  }
  // The horizontal move has reached the hook by now, so with both keys held the vertical move
  // keeps the new, centred X instead of throwing the pointer back.
  if (AnyKeyDown(status, bindings[kRowCentreY], taps)) {
    if (const auto move = VerticalCentringMove(status)) pointer.MoveAbsolute(*move);
  }
}

void RecentreWheel(InputStatus& status, const KeyBindings& bindings, const KeyTaps* taps) {
  if (!AnyKeyDown(status, bindings[kRowCentreWheel], taps)) return;
  const std::int32_t middle = static_cast<std::int32_t>(status.WheelSteps) * kWheelUnitsPerStep / 2;
  status.WheelPos = middle;
  status.WheelPrevTotal = middle;
  status.WheelTotal = middle;
  status.NormWheel = 0.5;
}

bool IsJoystickDisabled(const InputStatus& status, const KeyBindings& bindings) {
  const auto& row = bindings[kRowDisable];
  return ChordHeld(status, row[0], row[1]) || ChordHeld(status, row[2], row[3]);
}

void ComputeAxes(const AxisWeights& weights, const ConditionStates& conditions,
                 const SourceValues& sources, JoystickReport& report) {
  for (int i = 0; i < kAxisCount; ++i) {
    double sum = kAxisStart;
    for (int j = 0; j < kSourceCount; ++j) {
      for (int k = 0; k < kConditionCount; ++k) {
        sum += (sources[j] - 0.5) * conditions[k] * weights[i][j][k] * kAxisSpan;
      }
    }
    // Written as "not at least" so that a NaN lands on the bound too.
    if (!(sum >= kAxisMin)) sum = kAxisMin;
    if (sum > kAxisMax) sum = kAxisMax;
    report.Analog[i] = static_cast<std::int32_t>(sum);
  }
}

void ComputeButtons(const InputStatus& status, const KeyBindings& bindings, JoystickReport& report,
                    const KeyTaps* taps) {
  for (int n = 0; n < kJoystickButtonCount; ++n) {
    report.Digital[n] = AnyKeyDown(status, bindings[n], taps) ? 1 : 0;
  }
}

namespace {

// The sources as the record (and in a motion mode the motion given) has them; `centringTaps`
// re-centre the stick as held keys do.
void UpdateSources(const InputStatus& status, EmulationState& state, const MotionInput& motion,
                   const KeyTaps* centringTaps) {
  PrepareShifts(status, state.conditions, state.sources);
  if (state.stick.FollowsMotion()) {
    const KeyBindings& bindings = state.tables.bindings;
    state.motionStick.Update(state.stick, motion, status.ScreenWidth, status.ScreenHeight,
                             AnyKeyDown(status, bindings[kRowCentreX], centringTaps),
                             AnyKeyDown(status, bindings[kRowCentreY], centringTaps));
    state.sources[0] = state.motionStick.NormX();
    state.sources[1] = state.motionStick.NormY();
  }
}

void ComputeReport(const InputStatus& status, EmulationState& state, double elapsedMs,
                   JoystickReport& report) {
  ComputeAxes(state.tables.weights, state.conditions, state.sources, report);
  ApplyResponse(state.response, report);
  state.smoothing.Apply(state.stick.smoothingMs, elapsedMs, report);
  ComputeButtons(status, state.tables.bindings, report, &state.buttonTaps);
}

}  // namespace

bool RunInputReport(const InputStatus& status, EmulationState& state, JoystickChannel& channel,
                    const MotionInput& motion) {
  if (state.pause.paused || !channel.IsOpen() || channel.ReportFailed()) return false;
  // A re-centring key tapped between ticks re-centres at the tick, pointer and stick together.
  UpdateSources(status, state, motion, nullptr);
  if (IsJoystickDisabled(status, state.tables.bindings)) return false;
  JoystickReport next = channel.Report();
  ComputeReport(status, state, motion.elapsedMs, next);
  if (std::memcmp(&next, &channel.Report(), sizeof next) == 0) return false;
  channel.Send(next);
  return true;
}

void RunEmulationTick(InputStatus& status, EmulationState& state, JoystickChannel& channel,
                      PointerInjector& pointer, TickObserver& observer,
                      std::uint32_t pauseKeyPresses, const MotionInput& motion) {
  if (UpdatePause(status, state.pause, pauseKeyPresses, channel, pointer)) {
    // The motion made meanwhile is not the stick's: it stays where the pause found it.
    state.smoothing.Forget();
    observer.ShowMouseState();
    observer.ShowJoystickState();
    return;
  }
  RecentrePointer(status, state.tables.bindings, pointer, &state.centringTaps);
  RecentreWheel(status, state.tables.bindings, &state.centringTaps);
  observer.ShowMouseState();
  UpdateSources(status, state, motion, &state.centringTaps);
  const bool disabled = IsJoystickDisabled(status, state.tables.bindings);
  if (channel.IsOpen() && !disabled) {
    JoystickReport next = channel.Report();
    ComputeReport(status, state, motion.elapsedMs, next);
    channel.Send(next);
  }
  observer.ShowJoystickState();
}

}  // namespace stickvane
