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
    shaping.axes[n].minimum =
        std::clamp(settings.axes[n].minimum, kMinimumMin, kMinimumMax) / kPercent;
  }
  shaping.throttleDeadzone = Deadzone(settings.throttleDeadzone);
  return shaping;
}

StickFeel CompileStickFeel(const ResponseSettings& settings) {
  StickFeel feel;
  feel.mode = settings.stickMode;
  feel.returnHalfLifeMs = std::clamp(settings.stickReturn, kStickReturnMin, kStickReturnMax);
  feel.gain = std::clamp(settings.stickGain, kStickGainMin, kStickGainMax) / kPercent;
  feel.smoothingMs = std::clamp(settings.stickSmoothing, kSmoothingMin, kSmoothingMax);
  return feel;
}

}  // namespace stickvane
