#include "emulation/response_shaping.h"

#include <cmath>

#include "emulation/joystick_report.h"

namespace stickvane {

namespace {

constexpr double kCentre = kAxisCentre;
constexpr double kHalfRange = kAxisHalfRange;
constexpr double kAxisMin = kAxisLowest;
constexpr double kAxisMax = kAxisHighest;
constexpr double kTravel = kAxisMax - kAxisMin;

// The axes' own rounding: half a step added, then clamped and truncated.
std::int32_t ToAxisValue(double exact) {
  double sum = exact + 0.5;
  if (!(sum >= kAxisMin)) sum = kAxisMin;
  if (sum > kAxisMax) sum = kAxisMax;
  return static_cast<std::int32_t>(sum);
}

// 0..1 within the deadzone and out to the end, 0 inside the deadzone.
double Stretch(double magnitude, double deadzone) {
  if (magnitude < deadzone) return 0.0;
  return std::fmin((magnitude - deadzone) / (1.0 - deadzone), 1.0);
}

}  // namespace

std::int32_t ShapeCentredAxis(std::int32_t value, const AxisResponse& response) {
  // Neutral values leave the computed value exactly as it was.
  if (response.deadzone == 0.0 && response.exponent == 1.0 && response.minimum == 0.0) return value;
  const double d = (static_cast<double>(value) - kCentre) / kHalfRange;
  double shaped = std::pow(Stretch(std::fabs(d), response.deadzone), response.exponent);
  if (shaped > 0.0) shaped = response.minimum + (1.0 - response.minimum) * shaped;
  return ToAxisValue(kCentre + std::copysign(shaped, d) * kHalfRange);
}

std::int32_t ShapeThrottle(std::int32_t value, double deadzone) {
  if (deadzone == 0.0) return value;
  const double fromIdle = (kAxisMax - static_cast<double>(value)) / kTravel;
  return ToAxisValue(kAxisMax - Stretch(std::fmax(fromIdle, 0.0), deadzone) * kTravel);
}

void ApplyResponse(const ResponseShaping& shaping, JoystickReport& report) {
  // The report is packed: its fields are read and written by value, never through a reference.
  for (int n = 0; n < kShapedAxisCount; ++n) {
    const int axis = kShapedAxes[n];
    report.Analog[axis] = ShapeCentredAxis(report.Analog[axis], shaping.axes[n]);
  }
  report.Analog[kThrottleAxis] =
      ShapeThrottle(report.Analog[kThrottleAxis], shaping.throttleDeadzone);
}

}  // namespace stickvane
