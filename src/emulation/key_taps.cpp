#include "emulation/key_taps.h"

namespace stickvane {

void KeyTaps::Take(PressCountOf presses) {
  tapped_.reset();
  for (std::int32_t code = 1; code < kKeyCount; ++code) {
    const std::uint32_t count = presses(code);
    auto& seen = seen_[static_cast<std::size_t>(code)];
    if (started_ && count != seen) tapped_.set(static_cast<std::size_t>(code));
    seen = count;
  }
  started_ = true;
}

bool KeyTaps::Pending(PressCountOf presses) const {
  if (!started_) return false;
  for (std::int32_t code = 1; code < kKeyCount; ++code) {
    if (presses(code) != seen_[static_cast<std::size_t>(code)]) return true;
  }
  return false;
}

}  // namespace stickvane
