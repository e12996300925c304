#pragma once
// The records both Linux input sources hand to the hook procedures, built as Windows builds
// them: the message of a key change, the high-word data of buttons and wheels, the flags, and
// the time stamp.
#include <cstdint>

#include "hook/win_types.h"

namespace stickvane::platform {

struct MouseMessage {
  unsigned message;
  // The wheel delta, or the extra button's number, in the high word, as Windows puts them.
  std::uint32_t mouseData;
  bool operator==(const MouseMessage&) const = default;
};

// The wheel's notch, as Windows counts it.
inline constexpr int kWheelNotch = win::WHEEL_DELTA;

// `value` as a signed 16-bit number in the high word of the records' mouse data.
constexpr std::uint32_t HighWord(int value) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)))
         << 16;
}

// Windows reports Alt, and keys pressed while Alt is held without Ctrl, as system keys. The
// tracker follows the Alt and Ctrl keys through the changes it is given.
class KeyMessages {
 public:
  // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP for this change of `vk`.
  unsigned MessageFor(std::uint8_t vk, bool down);

 private:
  bool leftAlt_ = false;
  bool rightAlt_ = false;
  bool leftCtrl_ = false;
  bool rightCtrl_ = false;
};

// Milliseconds of a steady clock, as the records' time stamps are on Windows.
win::DWORD RecordTime();

win::MSLLHOOKSTRUCT MouseRecord(win::POINT position, std::uint32_t mouseData = 0,
                                win::DWORD flags = 0);

// The record of a key change whose message KeyMessages gave: up and Alt flags as Windows sets
// them for that message.
win::KBDLLHOOKSTRUCT KeyRecord(std::uint8_t vk, unsigned scanCode, unsigned message);

}  // namespace stickvane::platform
