#include "config/config_response_block.h"

#include <charconv>
#include <cstdint>

#include "config/message_text.h"

namespace stickvane {
namespace {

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

}  // namespace

std::string FormatResponseBlock(const ResponseSettings& settings) {
  if (settings.IsNeutral()) return {};
  std::string text{kResponseBlockHeader};
  text += "\r\n";
  for (const ResponseSettingRow& row : kResponseSettingRows) {
    const std::int32_t value = SettingValue(settings, row);
    if (!row.alwaysWritten && value == row.neutral) continue;
    text += std::string(row.name) + "=" + FormatSettingValue(row, value) + "\r\n";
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
  const ResponseSettingRow* row = FindResponseSetting(name);
  if (row == nullptr) return Shown(name) + " is no setting of the [response] block.";
  const std::string rowName(row->name);
  const auto index = static_cast<std::size_t>(row - kResponseSettingRows.data());
  if (seen_[index]) return rowName + " is given twice.";
  seen_[index] = true;
  if (row->form == SettingForm::Mode) {
    const auto mode = ModeNamed(text);
    if (!mode) return rowName + " " + Shown(text) + " is not pointer, hold or spring.";
    settings_.stickMode = *mode;
    return std::nullopt;
  }
  const auto value = row->form == SettingForm::Tenths ? Tenths(text) : WholeNumber(text);
  if (!value || *value < row->min || *value > row->max) {
    return rowName + " " + Shown(text) + " is outside " + SettingRangeText(*row) + ".";
  }
  SetSettingValue(settings_, *row, *value);
  return std::nullopt;
}

}  // namespace stickvane
