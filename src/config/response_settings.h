#pragma once
// The settings beyond the mapping: deadzones, response curves and the pause key, as the response
// dialog shows them and the file's [response] block holds them.
#include <array>
#include <cstdint>

#include "emulation/response_shaping.h"
#include "emulation/stick_motion.h"

namespace stickvane {

inline constexpr std::int32_t kDeadzoneMin = 0;   // percent of the half range (of the travel for
inline constexpr std::int32_t kDeadzoneMax = 50;  // the throttle)
inline constexpr std::int32_t kCurveMin = 10;     // the exponent in tenths
inline constexpr std::int32_t kCurveMax = 30;
inline constexpr std::int32_t kNeutralCurve = 10;
inline constexpr std::int32_t kMinimumMin = 0;  // percent of the half range
inline constexpr std::int32_t kMinimumMax = 50;
inline constexpr std::int32_t kStickReturnMin = 50;  // the spring's half-life in ms
inline constexpr std::int32_t kStickReturnMax = 5000;
inline constexpr std::int32_t kDefaultStickReturn = 500;
inline constexpr std::int32_t kStickGainMin = 10;  // percent: 100 moves a pixel a count
inline constexpr std::int32_t kStickGainMax = 1000;
inline constexpr std::int32_t kDefaultStickGain = 100;
inline constexpr std::int32_t kSmoothingMin = 0;  // ms
inline constexpr std::int32_t kSmoothingMax = 200;
// The longest a change of input waits for its report, in ms; at the most, only the tick reports.
inline constexpr std::int32_t kReportIntervalMin = 1;
inline constexpr std::int32_t kReportIntervalMax = 50;

struct AxisResponseSetting {
  std::int32_t deadzone = 0;
  std::int32_t curve = kNeutralCurve;
  std::int32_t minimum = 0;
  bool operator==(const AxisResponseSetting&) const = default;
};

struct ResponseSettings {
  std::array<AxisResponseSetting, kShapedAxisCount> axes{};  // roll, pitch, yaw
  std::int32_t throttleDeadzone = 0;
  std::int32_t pauseKey = 0;  // 0: none
  StickMode stickMode = StickMode::Pointer;
  std::int32_t stickReturn = kDefaultStickReturn;
  std::int32_t stickGain = kDefaultStickGain;
  std::int32_t stickSmoothing = 0;
  std::int32_t reportInterval = kReportIntervalMax;
  bool operator==(const ResponseSettings&) const = default;

  bool IsNeutral() const { return *this == ResponseSettings{}; }
};

// The names the file and the dialog use for the three centred axes.
inline constexpr std::array<const char*, kShapedAxisCount> kShapedAxisNames = {"roll", "pitch",
                                                                               "yaw"};

// The names the file uses for the stick modes, in the order of StickMode.
inline constexpr std::array<const char*, 3> kStickModeNames = {"pointer", "hold", "spring"};

// Values outside their ranges are taken at the nearest bound.
ResponseShaping CompileResponse(const ResponseSettings& settings);
StickFeel CompileStickFeel(const ResponseSettings& settings);

}  // namespace stickvane
