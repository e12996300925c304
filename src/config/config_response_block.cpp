#include "config/config_response_block.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "config/message_text.h"

namespace stickvane {
namespace {

constexpr std::int32_t kKeyCodeMax = 255;

enum class ValueForm { Percent, Tenths, KeyCode };

struct NamedValue {
  std::string name;
  ValueForm form;
  std::int32_t ResponseSettings::*plain = nullptr;         // throttle and pause key
  std::int32_t AxisResponseSetting::*axisField = nullptr;  // with the axis below
  int axis = 0;
};

std::array<NamedValue, 2 * kShapedAxisCount + 2> MakeNames() {
  std::array<NamedValue, 2 * kShapedAxisCount + 2> names{};
  int n = 0;
  for (int axis = 0; axis < kShapedAxisCount; ++axis) {
    const std::string prefix = kShapedAxisNames[axis];
    names[n++] = {prefix + ".deadzone", ValueForm::Percent, nullptr, &AxisResponseSetting::deadzone,
                  axis};
    names[n++] = {prefix + ".curve", ValueForm::Tenths, nullptr, &AxisResponseSetting::curve, axis};
  }
  names[n++] = {"throttle.deadzone", ValueForm::Percent, &ResponseSettings::throttleDeadzone};
  names[n++] = {"pause.key", ValueForm::KeyCode, &ResponseSettings::pauseKey};
  return names;
}

const std::array<NamedValue, 2 * kShapedAxisCount + 2>& Names() {
  static const auto names = MakeNames();
  return names;
}

std::int32_t& Field(ResponseSettings& settings, const NamedValue& named) {
  if (named.plain != nullptr) return settings.*named.plain;
  return settings.axes[named.axis].*named.axisField;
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
    case ValueForm::KeyCode:
      break;
  }
  return {0, kKeyCodeMax, "0..255"};
}

}  // namespace

std::string FormatResponseBlock(const ResponseSettings& settings) {
  if (settings.IsNeutral()) return {};
  std::string text{kResponseBlockHeader};
  text += "\r\n";
  ResponseSettings copy = settings;
  for (const NamedValue& named : Names()) {
    const std::int32_t value = Field(copy, named);
    text += named.name + "=" +
            (named.form == ValueForm::Tenths ? FormatTenths(value) : std::to_string(value)) +
            "\r\n";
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
