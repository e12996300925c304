// Any bytes as a configuration file. Beyond "no crash": every file the reader accepts holds
// values within their ranges, saving those values and loading them back gives the same values
// and the same text, and every refusal explains itself in a message of printable text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "config/config_file.h"

namespace {

using namespace stickvane;

ConfigLoadResult Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseConfig(in);
}

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

void CheckRanges(const Settings& settings) {
  for (const auto& page : settings.rows) {
    for (const MappingRow& row : page) {
      Require(InRange(row.condition, kNoSelection, kConditionItemCount - 1));
      Require(InRange(row.action, kNoSelection, kActionItemCount - 1));
      Require(InRange(row.percent, kPercentMin, kPercentMax));
    }
  }
  Require(InRange(settings.wheelSteps, kPercentMin, kPercentMax));
  for (const std::int32_t code : settings.keyCodes) Require(InRange(code, 0, 255));
}

// A message box takes a C string and shows the system's code page: only printable ASCII and
// line breaks, and never a NUL that would cut it short.
void CheckMessage(const ConfigLoadError& error) {
  Require(!error.reason.empty());
  Require(error.line >= 0);
  for (const char c : LoadFailureMessage(error)) {
    const auto byte = static_cast<unsigned char>(c);
    Require(c == '\n' || (byte >= 0x20 && byte < 0x7F));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ConfigLoadResult result = Parse(text);
  if (!result.settings) {
    CheckMessage(result.error);
    return 0;
  }
  CheckRanges(*result.settings);
  const std::string saved = FormatConfig(*result.settings);
  const ConfigLoadResult again = Parse(saved);
  Require(again.settings.has_value());
  Require(*again.settings == *result.settings);
  Require(FormatConfig(*again.settings) == saved);
  return 0;
}
