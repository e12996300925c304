#pragma once
// The [response] block after the 121 values: name=value lines a reader of the classic file never
// reaches. Written only when some value is not neutral.
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "config/response_setting_table.h"

namespace stickvane {

inline constexpr std::string_view kResponseBlockHeader = "[response]";

// The block with its header line, CR LF line ends; empty at the neutral values.
std::string FormatResponseBlock(const ResponseSettings& settings);

// Takes the block's lines one at a time, after its header line.
class ResponseBlockReader {
 public:
  // Sets the line's value, or returns what is wrong with the line. Blank lines are allowed.
  std::optional<std::string> ReadLine(std::string_view line);
  const ResponseSettings& settings() const { return settings_; }

 private:
  ResponseSettings settings_;
  std::bitset<kResponseSettingCount> seen_;
};

}  // namespace stickvane
