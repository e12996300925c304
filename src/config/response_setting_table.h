#pragma once
// Every setting of the [response] block, one row each, in the order the file writes them: its
// name in the file, where it is kept, its range, neutral value and unit, and the response
// dialog's words for it. The file's reader and writer, their messages and the dialog's fields
// are made from the rows; a new setting is a row here and its use.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/response_settings.h"
#include "hook/input_status.h"

namespace stickvane {

enum class SettingForm {
  Whole,    // a whole number
  Tenths,   // written with one decimal ("1.5"), kept in tenths
  KeyCode,  // a key code, 0 for none; the dialog sets it with the capture window
  Mode,     // a word of kStickModeNames; kept in ResponseSettings::stickMode, not in `field`
};

struct ResponseSettingRow {
  std::string_view name;  // in the file
  SettingForm form;
  std::int32_t min;
  std::int32_t max;
  std::int32_t neutral;
  std::string_view unit;   // after the dialog's field; empty for none
  std::string_view label;  // before the dialog's field
  // The dialog's controls are named after it ("edt" and "updn" before it).
  std::string_view control;
  // The first block's settings are written whenever the block is; the later ones only when
  // they are not at their neutral value, so a file of the first block reads and saves as it did.
  bool alwaysWritten;
  std::int32_t& (*field)(ResponseSettings&);
};

namespace setting_fields {
template <int axis, std::int32_t AxisResponseSetting::*member>
std::int32_t& OfAxis(ResponseSettings& s) {
  return s.axes[axis].*member;
}
inline std::int32_t& ThrottleDeadzone(ResponseSettings& s) {
  return s.throttleDeadzone;
}
inline std::int32_t& PauseKey(ResponseSettings& s) {
  return s.pauseKey;
}
inline std::int32_t& StickReturn(ResponseSettings& s) {
  return s.stickReturn;
}
inline std::int32_t& StickGain(ResponseSettings& s) {
  return s.stickGain;
}
inline std::int32_t& StickSmoothing(ResponseSettings& s) {
  return s.stickSmoothing;
}
inline std::int32_t& ReportInterval(ResponseSettings& s) {
  return s.reportInterval;
}
}  // namespace setting_fields

inline constexpr std::array kResponseSettingRows = {
    ResponseSettingRow{"roll.deadzone", SettingForm::Whole, kDeadzoneMin, kDeadzoneMax, 0, "%",
                       "Deadzone", "RollDeadzone", true,
                       setting_fields::OfAxis<0, &AxisResponseSetting::deadzone>},
    ResponseSettingRow{"roll.curve", SettingForm::Tenths, kCurveMin, kCurveMax, kNeutralCurve, "",
                       "Curve", "RollCurve", true,
                       setting_fields::OfAxis<0, &AxisResponseSetting::curve>},
    ResponseSettingRow{"pitch.deadzone", SettingForm::Whole, kDeadzoneMin, kDeadzoneMax, 0, "%",
                       "Deadzone", "PitchDeadzone", true,
                       setting_fields::OfAxis<1, &AxisResponseSetting::deadzone>},
    ResponseSettingRow{"pitch.curve", SettingForm::Tenths, kCurveMin, kCurveMax, kNeutralCurve, "",
                       "Curve", "PitchCurve", true,
                       setting_fields::OfAxis<1, &AxisResponseSetting::curve>},
    ResponseSettingRow{"yaw.deadzone", SettingForm::Whole, kDeadzoneMin, kDeadzoneMax, 0, "%",
                       "Deadzone", "YawDeadzone", true,
                       setting_fields::OfAxis<2, &AxisResponseSetting::deadzone>},
    ResponseSettingRow{"yaw.curve", SettingForm::Tenths, kCurveMin, kCurveMax, kNeutralCurve, "",
                       "Curve", "YawCurve", true,
                       setting_fields::OfAxis<2, &AxisResponseSetting::curve>},
    ResponseSettingRow{"throttle.deadzone", SettingForm::Whole, kDeadzoneMin, kDeadzoneMax, 0, "%",
                       "Idle deadzone", "Throttle", true, setting_fields::ThrottleDeadzone},
    ResponseSettingRow{"pause.key", SettingForm::KeyCode, 0, kKeyCount - 1, 0, "", "Pause key",
                       "Pause", true, setting_fields::PauseKey},
    ResponseSettingRow{"stick.mode", SettingForm::Mode, 0,
                       static_cast<std::int32_t>(kStickModeNames.size()) - 1, 0, "", "Moved by",
                       "StickMode", false, nullptr},
    ResponseSettingRow{"stick.return", SettingForm::Whole, kStickReturnMin, kStickReturnMax,
                       kDefaultStickReturn, "ms", "Return time", "StickReturn", false,
                       setting_fields::StickReturn},
    ResponseSettingRow{"stick.gain", SettingForm::Whole, kStickGainMin, kStickGainMax,
                       kDefaultStickGain, "%", "Gain", "StickGain", false,
                       setting_fields::StickGain},
    ResponseSettingRow{"stick.smoothing", SettingForm::Whole, kSmoothingMin, kSmoothingMax, 0, "ms",
                       "Smoothing", "StickSmoothing", false, setting_fields::StickSmoothing},
    ResponseSettingRow{"roll.minimum", SettingForm::Whole, kMinimumMin, kMinimumMax, 0, "%",
                       "Minimum", "RollMinimum", false,
                       setting_fields::OfAxis<0, &AxisResponseSetting::minimum>},
    ResponseSettingRow{"pitch.minimum", SettingForm::Whole, kMinimumMin, kMinimumMax, 0, "%",
                       "Minimum", "PitchMinimum", false,
                       setting_fields::OfAxis<1, &AxisResponseSetting::minimum>},
    ResponseSettingRow{"yaw.minimum", SettingForm::Whole, kMinimumMin, kMinimumMax, 0, "%",
                       "Minimum", "YawMinimum", false,
                       setting_fields::OfAxis<2, &AxisResponseSetting::minimum>},
    ResponseSettingRow{"report.interval", SettingForm::Whole, kReportIntervalMin,
                       kReportIntervalMax, kReportIntervalMax, "ms after input", "Report at most",
                       "ReportInterval", false, setting_fields::ReportInterval},
};

inline constexpr int kResponseSettingCount = static_cast<int>(kResponseSettingRows.size());

// The row of the file's name, or nullptr.
const ResponseSettingRow* FindResponseSetting(std::string_view name);
// The row the dialog's controls are named after ("StickGain"); throws for a name no row has.
const ResponseSettingRow& ResponseSettingOfControl(std::string_view control);

// A value as the file writes it: "1.5" for tenths, a mode's word, digits otherwise.
std::string FormatSettingValue(const ResponseSettingRow& row, std::int32_t value);
// The range as messages show it: "0..50", "1.0..3.0".
std::string SettingRangeText(const ResponseSettingRow& row);

// The row's value in `settings` (the mode's index for the mode).
std::int32_t SettingValue(const ResponseSettings& settings, const ResponseSettingRow& row);
void SetSettingValue(ResponseSettings& settings, const ResponseSettingRow& row, std::int32_t value);

}  // namespace stickvane
