#pragma once
// Deadzones and response curves laid over the computed axes just before the report goes out, so
// the test page and the game see the same values. At the neutral values nothing is touched.
#include <array>
#include <cstdint>

#include "emulation/joystick_report.h"

namespace stickvane {

// One centred axis: values within the deadzone (a fraction of the half range) read as the
// centre; the rest is stretched back over the half range and raised to the exponent. Once out
// of the deadzone the value starts at the minimum, so a game's own deadzone is crossed at once.
struct AxisResponse {
  double deadzone = 0.0;  // 0.0..0.5
  double exponent = 1.0;  // 1.0..3.0
  double minimum = 0.0;   // 0.0..0.5 of the half range
  bool operator==(const AxisResponse&) const = default;
};

inline constexpr int kShapedAxisCount = 3;  // roll, pitch, yaw
// Report axes of the three centred axes; the throttle (axis 2) has a deadzone at its low end.
inline constexpr std::array<int, kShapedAxisCount> kShapedAxes = {0, 1, 3};
inline constexpr int kThrottleAxis = 2;

struct ResponseShaping {
  std::array<AxisResponse, kShapedAxisCount> axes{};  // roll, pitch, yaw
  double throttleDeadzone = 0.0;                      // 0.0..0.5 of the travel from idle
  bool operator==(const ResponseShaping&) const = default;
};

// The shaped value of a centred axis value in 1..32767.
std::int32_t ShapeCentredAxis(std::int32_t value, const AxisResponse& response);
// The throttle's idle end is the high raw value (the test page draws a lower value as more
// throttle); the first deadzone fraction of the travel from there reads as idle.
std::int32_t ShapeThrottle(std::int32_t value, double deadzone);

void ApplyResponse(const ResponseShaping& shaping, JoystickReport& report);

}  // namespace stickvane
