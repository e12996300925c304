#include "keys/key_names.h"

#include <array>
#include <string_view>

namespace stickvane {
namespace {

struct NamedKey {
  std::int32_t code;
  std::string_view name;
};

// Codes outside the digit, letter, function-key and keypad-digit ranges. The generic Shift, Ctrl
// and Alt codes (16..18) are missing on purpose: only their left and right codes have names.
constexpr std::array<NamedKey, 45> kNamedKeys{{
    {0, "<not defined>"}, {1, "(Button1)"}, {2, "(Button2)"}, {4, "(Button3)"},  {8, "(BS)"},
    {9, "(Tab)"},         {13, "(Enter)"},  {27, "(Esc)"},    {32, "(Space)"},   {33, "(PgUp)"},
    {34, "(PgDn)"},       {35, "(End)"},    {36, "(Home)"},   {37, "(Left)"},    {38, "(Up)"},
    {39, "(Right)"},      {40, "(Down)"},   {45, "(Insert)"}, {46, "(Delete)"},  {91, "(LWin)"},
    {92, "(RWin)"},       {93, "(Apps)"},   {106, "(pad*)"},  {107, "(pad+)"},   {108, "(padSEP)"},
    {109, "(pad-)"},      {110, "(pad.)"},  {111, "(pad/)"},  {160, "(LShift)"}, {161, "(RShift)"},
    {162, "(LCtrl)"},     {163, "(RCtrl)"}, {164, "(LAlt)"},  {165, "(RAlt)"},   {186, "(;:)"},
    {187, "(+=)"},        {188, "(,<)"},    {189, "(-_)"},    {190, "(.>)"},     {191, "(/?)"},
    {192, "(`~)"},        {219, "([{)"},    {220, "(\\|)"},   {221, "(]})"},     {222, "('\")"},
}};

std::string KeyName(std::int32_t code) {
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
    return std::string{'(', static_cast<char>(code), ')'};
  }
  if (code >= 112 && code <= 135) {
    return "(F" + std::to_string(code - 111) + ")";
  }
  if (code >= 96 && code <= 105) {
    return "(pad" + std::to_string(code - 96) + ")";
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.code == code) return std::string{key.name};
  }
  return {};
}

std::string HexDigits(std::int32_t code) {
  // A negative code shows its 32-bit pattern rather than a minus sign.
  auto bits = static_cast<std::uint32_t>(code);
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[bits % 16]);
    bits /= 16;
  } while (bits != 0);
  return digits;
}

}  // namespace

std::string FormatKeyCode(std::int32_t code, unsigned flags) {
  std::string text;
  if ((flags & KeyFormatDecimal) != 0) text += std::to_string(code);
  if ((flags & KeyFormatHex) != 0) text += "0x" + HexDigits(code);
  if ((flags & KeyFormatName) != 0) text += KeyName(code);
  return text;
}

}  // namespace stickvane
