#pragma once
// Presses that came and went between two reports. The record says only whether a key is down
// now, so a press and its release that both fall between two reports (a macro key, a quick tap
// of a trigger) would never reach the joystick; the input path counts every press, and a code
// pressed since the last look counts as down for that one look.
#include <array>
#include <bitset>
#include <cstdint>

#include "hook/input_status.h"

namespace stickvane {

// The input path's count of a code's presses so far (wrapping after 2^32).
using PressCountOf = std::uint32_t (*)(std::int32_t code);

class KeyTaps {
 public:
  // Marks every code pressed since the last Take, and only those. The first Take marks none:
  // what came before it is no press of this look's.
  void Take(PressCountOf presses);
  // Whether a Take now would mark a code.
  bool Pending(PressCountOf presses) const;
  bool Tapped(std::int32_t code) const {
    return code > 0 && code < kKeyCount && tapped_[static_cast<std::size_t>(code)];
  }
  bool Any() const { return tapped_.any(); }

 private:
  std::array<std::uint32_t, kKeyCount> seen_{};
  std::bitset<kKeyCount> tapped_;
  bool started_ = false;
};

}  // namespace stickvane
