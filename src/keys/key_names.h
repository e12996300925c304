#pragma once
// Display texts of key codes: "(A)", "(F1)", "(LCtrl)", "(Button3)", "<not defined>" for 0.
#include <cstdint>
#include <string>

namespace stickvane {

enum KeyFormat : unsigned {
  KeyFormatDecimal = 1,
  KeyFormatHex = 2,
  KeyFormatName = 4,
};

// The selected parts in the order decimal, hexadecimal, name, without separators. A code with no
// name contributes nothing to the name part.
std::string FormatKeyCode(std::int32_t code, unsigned flags);

}  // namespace stickvane
