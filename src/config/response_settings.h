#pragma once
// The settings beyond the mapping: deadzones, response curves and the pause key, as the response
// dialog shows them and the file's [response] block holds them.
#include <array>
#include <cstdint>

#include "emulation/response_shaping.h"

namespace stickvane {

inline constexpr std::int32_t kDeadzoneMin = 0;   // percent of the half range (of the travel for
inline constexpr std::int32_t kDeadzoneMax = 50;  // the throttle)
inline constexpr std::int32_t kCurveMin = 10;     // the exponent in tenths
inline constexpr std::int32_t kCurveMax = 30;
inline constexpr std::int32_t kNeutralCurve = 10;

struct AxisResponseSetting {
  std::int32_t deadzone = 0;
  std::int32_t curve = kNeutralCurve;
  bool operator==(const AxisResponseSetting&) const = default;
};

struct ResponseSettings {
  std::array<AxisResponseSetting, kShapedAxisCount> axes{};  // roll, pitch, yaw
  std::int32_t throttleDeadzone = 0;
  std::int32_t pauseKey = 0;  // 0: none
  bool operator==(const ResponseSettings&) const = default;

  bool IsNeutral() const { return *this == ResponseSettings{}; }
};

// The names the file and the dialog use for the three centred axes.
inline constexpr std::array<const char*, kShapedAxisCount> kShapedAxisNames = {"roll", "pitch",
                                                                               "yaw"};

// Values outside their ranges are taken at the nearest bound.
ResponseShaping CompileResponse(const ResponseSettings& settings);

}  // namespace stickvane
