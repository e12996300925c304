#pragma once
// Numbers as text by a pattern of digit placeholders: "0" always shows a digit, "#" only a
// significant one, "." marks the decimal separator. "0.000000" gives at least one digit before
// the separator and exactly six after it, rounded.
#include <string>
#include <string_view>

namespace stickvane::ui {

// With the user's regional decimal separator.
std::string FormatFloat(std::string_view pattern, double value);
// Throws std::invalid_argument for a pattern with other characters than "0", "#" and one ".".
std::string FormatFloat(std::string_view pattern, double value, char decimalSeparator);

}  // namespace stickvane::ui
