#include "config/config_response_block.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "config/message_text.h"

namespace stickvane {
namespace {

constexpr std::int32_t kKeyCodeMax = 255;

enum class ValueForm {
  Percent,
  Tenths,
  KeyCode,
  Minimum,
  ReturnMs,
  Gain,
  SmoothingMs,
  IntervalMs,
  Mode
};

struct NamedValue {
  std::string name;
  ValueForm form;
  std::int32_t ResponseSettings::*plain = nullptr;         // throttle, pause key, stick
  std::int32_t AxisResponseSetting::*axisField = nullptr;  // with the axis below
  int axis = 0;
  // The first block's values are always written with it; the later ones only when they are
  // not at their neutral value, so a file of the first block reads and saves as it did.
  bool optional = false;
};

using NameTable = std::array<NamedValue, ResponseBlockReader::kNameCount>;

NameTable MakeNames() {
  NameTable names{};
  int n = 0;
  for (int axis = 0; axis < kShapedAxisCount; ++axis) {
    const std::string prefix = kShapedAxisNames[axis];
    names[n++] = {prefix + ".deadzone", ValueForm::Percent, nullptr, &AxisResponseSetting::deadzone,
                  axis};
    names[n++] = {prefix + ".curve", ValueForm::Tenths, nullptr, &AxisResponseSetting::curve, axis};
  }
  names[n++] = {"throttle.deadzone", ValueForm::Percent, &ResponseSettings::throttleDeadzone};
  names[n++] = {"pause.key", ValueForm::KeyCode, &ResponseSettings::pauseKey};
  // The mode has a word for its value; it is read and written apart from the numbers.
  names[n++] = {"stick.mode", ValueForm::Mode, nullptr, nullptr, 0, true};
  names[n++] = {
      "stick.return", ValueForm::ReturnMs, &ResponseSettings::stickReturn, nullptr, 0, true};
  names[n++] = {"stick.gain", ValueForm::Gain, &ResponseSettings::stickGain, nullptr, 0, true};
  names[n++] = {"stick.smoothing",
                ValueForm::SmoothingMs,
                &ResponseSettings::stickSmoothing,
                nullptr,
                0,
                true};
  for (int axis = 0; axis < kShapedAxisCount; ++axis) {
    names[n++] = {std::string(kShapedAxisNames[axis]) + ".minimum",
                  ValueForm::Minimum,
                  nullptr,
                  &AxisResponseSetting::minimum,
                  axis,
                  true};
  }
  names[n++] = {"report.interval",
                ValueForm::IntervalMs,
                &ResponseSettings::reportInterval,
                nullptr,
                0,
                true};
  return names;
}

const NameTable& Names() {
  static const auto names = MakeNames();
  return names;
}

std::int32_t& Field(ResponseSettings& settings, const NamedValue& named) {
  if (named.plain != nullptr) return settings.*named.plain;
  return settings.axes[named.axis].*named.axisField;
}

std::optional<StickMode> ModeNamed(std::string_view text) {
  for (std::size_t n = 0; n < kStickModeNames.size(); ++n) {
    if (text == kStickModeNames[n]) return static_cast<StickMode>(n);
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A line's text as a message shows it, escaped as the 121 values' are.
std::string Shown(std::string_view text) {
  return "\"" + Escaped(text) + "\"";
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Plain decimal digits, no sign; small enough that the range check sees the real value.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
  if (!AllDigits(text) || text.size() > 6) return std::nullopt;
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "1.5", "2" or "2.0": the curve's steps are tenths, so one decimal at most.
std::optional<std::int32_t> Tenths(std::string_view text) {
  const auto point = text.find('.');
  if (point == std::string_view::npos) {
    const auto whole = WholeNumber(text);
    if (!whole) return std::nullopt;
    return *whole * 10;
  }
  const auto whole = WholeNumber(text.substr(0, point));
  const auto fraction = text.substr(point + 1);
  if (!whole || fraction.size() != 1 || !AllDigits(fraction)) return std::nullopt;
  return *whole * 10 + (fraction[0] - '0');
}

std::string FormatTenths(std::int32_t tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

struct Range {
  std::int32_t min;
  std::int32_t max;
  const char* shown;
};

Range RangeOf(ValueForm form) {
  switch (form) {
    case ValueForm::Percent:
      return {kDeadzoneMin, kDeadzoneMax, "0..50"};
    case ValueForm::Tenths:
      return {kCurveMin, kCurveMax, "1.0..3.0"};
    case ValueForm::Minimum:
      return {kMinimumMin, kMinimumMax, "0..50"};
    case ValueForm::ReturnMs:
      return {kStickReturnMin, kStickReturnMax, "50..5000"};
    case ValueForm::Gain:
      return {kStickGainMin, kStickGainMax, "10..1000"};
    case ValueForm::SmoothingMs:
      return {kSmoothingMin, kSmoothingMax, "0..200"};
    case ValueForm::IntervalMs:
      return {kReportIntervalMin, kReportIntervalMax, "1..50"};
    case ValueForm::KeyCode:
    case ValueForm::Mode:
      break;
  }
  return {0, kKeyCodeMax, "0..255"};
}

std::string FormatValue(const ResponseSettings& settings, const NamedValue& named) {
  if (named.form == ValueForm::Mode)
    return kStickModeNames[static_cast<std::size_t>(settings.stickMode)];
  ResponseSettings copy = settings;
  const std::int32_t value = Field(copy, named);
  return named.form == ValueForm::Tenths ? FormatTenths(value) : std::to_string(value);
}

}  // namespace

std::string FormatResponseBlock(const ResponseSettings& settings) {
  if (settings.IsNeutral()) return {};
  std::string text{kResponseBlockHeader};
  text += "\r\n";
  const ResponseSettings neutral;
  for (const NamedValue& named : Names()) {
    const std::string value = FormatValue(settings, named);
    if (named.optional && value == FormatValue(neutral, named)) continue;
    text += named.name + "=" + value + "\r\n";
  }
  return text;
}

std::optional<std::string> ResponseBlockReader::ReadLine(std::string_view line) {
  line = Trimmed(line);
  if (line.empty()) return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return Shown(line) + " is no name=value line.";
  const std::string_view name = Trimmed(line.substr(0, equals));
  const std::string_view text = Trimmed(line.substr(equals + 1));
  const auto& names = Names();
  for (std::size_t n = 0; n < names.size(); ++n) {
    if (names[n].name != name) continue;
    if (seen_[n]) return names[n].name + " is given twice.";
    seen_[n] = true;
    if (names[n].form == ValueForm::Mode) {
      const auto mode = ModeNamed(text);
      if (!mode) return names[n].name + " " + Shown(text) + " is not pointer, hold or spring.";
      settings_.stickMode = *mode;
      return std::nullopt;
    }
    const auto value = names[n].form == ValueForm::Tenths ? Tenths(text) : WholeNumber(text);
    const Range range = RangeOf(names[n].form);
    if (!value || *value < range.min || *value > range.max) {
      return names[n].name + " " + Shown(text) + " is outside " + range.shown + ".";
    }
    Field(settings_, names[n]) = *value;
    return std::nullopt;
  }
  return Shown(name) + " is no setting of the [response] block.";
}

}  // namespace stickvane
