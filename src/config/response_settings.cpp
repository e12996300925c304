#include "config/response_settings.h"

#include <algorithm>

namespace stickvane {
namespace {

constexpr double kPercent = 100.0;
constexpr double kTenths = 10.0;

double Deadzone(std::int32_t percent) {
  return std::clamp(percent, kDeadzoneMin, kDeadzoneMax) / kPercent;
}

}  // namespace

ResponseShaping CompileResponse(const ResponseSettings& settings) {
  ResponseShaping shaping;
  for (int n = 0; n < kShapedAxisCount; ++n) {
    shaping.axes[n].deadzone = Deadzone(settings.axes[n].deadzone);
    shaping.axes[n].exponent = std::clamp(settings.axes[n].curve, kCurveMin, kCurveMax) / kTenths;
  }
  shaping.throttleDeadzone = Deadzone(settings.throttleDeadzone);
  return shaping;
}

}  // namespace stickvane
