#pragma once
// Presses of each key and mouse button, counted from the hook calls as they come. A tick that
// only looked at the record would miss a press and release that both fall between two ticks.
#include <array>
#include <bitset>
#include <cstdint>

#include "hook/input_status.h"
#include "hook/win_types.h"

namespace stickvane {

class PressCounter {
 public:
  // A call of the keyboard procedure; a press while the key is down is a repeat, not a press.
  void CountKey(unsigned message, const win::KBDLLHOOKSTRUCT& record);
  // A call of the mouse procedure: the buttons the hook library records (left, right, middle).
  void CountMouse(unsigned message);
  // Presses of a code since the counter began; wraps around after 2^32.
  std::uint32_t Presses(std::int32_t code) const;

 private:
  void Change(std::int32_t code, bool down);
  void Set(std::int32_t code, bool down);

  std::array<std::uint32_t, kKeyCount> presses_{};
  std::bitset<kKeyCount> down_;
};

}  // namespace stickvane
