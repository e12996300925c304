#pragma once
// X pointer buttons as the Windows low-level mouse messages the hook library records.
#include <cstdint>
#include <optional>

namespace stickvane::platform::x11 {

struct MouseMessage {
  unsigned message;
  // The wheel delta, or the extra button's number, in the high word, as Windows puts them.
  std::uint32_t mouseData;
  bool operator==(const MouseMessage&) const = default;
};

// Buttons 1, 2, 3 are left, middle, right; 4 and 5 roll the wheel forward and back, 6 and 7
// tilt it left and right (one notch per press: the release says nothing); 8 and 9 are back and
// forward. Nothing for any other button.
std::optional<MouseMessage> MouseMessageOf(unsigned button, bool down);

}  // namespace stickvane::platform::x11
