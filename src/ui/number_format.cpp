#include "ui/number_format.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "ui/backend.h"

namespace stickvane::ui {

namespace {

struct Pattern {
  int minIntegerDigits = 0;
  int minFractionDigits = 0;
  int maxFractionDigits = 0;
};

Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  bool inFraction = false;
  for (char c : text) {
    if (c == '.' && !inFraction) {
      inFraction = true;
    } else if (c == '0') {
      if (inFraction) {
        // A "0" after a "#" still shows: it fixes the digits up to it.
        pattern.maxFractionDigits += 1;
        pattern.minFractionDigits = pattern.maxFractionDigits;
      } else {
        pattern.minIntegerDigits += 1;
      }
    } else if (c == '#') {
      if (inFraction) pattern.maxFractionDigits += 1;
    } else {
      throw std::invalid_argument("FormatFloat: unsupported pattern \"" + std::string(text) + "\"");
    }
  }
  return pattern;
}

// 15 significant digits, as much as a double holds reliably, so a value written as 0.1234565
// rounds as it reads rather than by the binary value just below it.
constexpr int kSignificantDigits = 15;

void IncrementDecimal(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The integer and fraction digits of a finite, non-negative value, rounded half away from zero
// to at most maxFraction digits.
std::pair<std::string, std::string> RoundedDigits(double magnitude, int maxFraction) {
  std::string integer = "0";
  std::string fraction;
  if (magnitude != 0.0) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
    const std::string text = buffer;  // d.dddddddddddddde[+-]x
    const std::string digits = text.substr(0, 1) + text.substr(2, kSignificantDigits - 1);
    const int pointAt = std::stoi(text.substr(text.find('e') + 1)) + 1;
    if (pointAt <= 0) {
      fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= kSignificantDigits) {
      integer = digits + std::string(static_cast<std::size_t>(pointAt - kSignificantDigits), '0');
    } else {
      integer = digits.substr(0, static_cast<std::size_t>(pointAt));
      fraction = digits.substr(static_cast<std::size_t>(pointAt));
    }
  }
  const auto keep = static_cast<std::size_t>(maxFraction);
  if (fraction.size() > keep) {
    const bool roundUp = fraction[keep] >= '5';
    fraction.resize(keep);
    if (roundUp) {
      std::string all = integer + fraction;
      IncrementDecimal(all);
      integer = all.substr(0, all.size() - keep);
      fraction = all.substr(all.size() - keep);
    }
  }
  fraction.resize(keep, '0');
  return {integer, fraction};
}

}  // namespace

std::string FormatFloat(std::string_view patternText, double value, char decimalSeparator) {
  const Pattern pattern = ParsePattern(patternText);
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  auto [integer, fraction] = RoundedDigits(std::fabs(value), pattern.maxFractionDigits);
  while (static_cast<int>(fraction.size()) > pattern.minFractionDigits && fraction.back() == '0') {
    fraction.pop_back();
  }
  if (integer == "0" && pattern.minIntegerDigits == 0) integer.clear();
  if (static_cast<int>(integer.size()) < pattern.minIntegerDigits) {
    integer.insert(0, static_cast<std::size_t>(pattern.minIntegerDigits) - integer.size(), '0');
  }

  // A value that rounds to zero shows no sign.
  const bool allZero = (integer + fraction).find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !allZero) ? "-" : "";
  text += integer;
  if (!fraction.empty()) {
    text += decimalSeparator;
    text += fraction;
  }
  if (text.empty() || text == "-") text = "0";
  return text;
}

std::string FormatFloat(std::string_view pattern, double value) {
  return FormatFloat(pattern, value, backend::DecimalSeparator());
}

}  // namespace stickvane::ui
