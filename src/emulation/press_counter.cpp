#include "emulation/press_counter.h"

#include <array>

namespace stickvane {

void PressCounter::CountKey(unsigned message, const win::KBDLLHOOKSTRUCT& record) {
  const bool down = message == win::WM_KEYDOWN || message == win::WM_SYSKEYDOWN;
  const bool up = message == win::WM_KEYUP || message == win::WM_SYSKEYUP;
  if (down || up) Change(static_cast<std::int32_t>(record.vkCode & 0xFFFF), down);
}

void PressCounter::CountMouse(unsigned message) {
  switch (message) {
    case win::WM_LBUTTONDOWN:
    case win::WM_NCLBUTTONDOWN:
      return Change(vk::kLeftButton, true);
    case win::WM_LBUTTONUP:
    case win::WM_NCLBUTTONUP:
      return Change(vk::kLeftButton, false);
    case win::WM_RBUTTONDOWN:
    case win::WM_NCRBUTTONDOWN:
      return Change(vk::kRightButton, true);
    case win::WM_RBUTTONUP:
    case win::WM_NCRBUTTONUP:
      return Change(vk::kRightButton, false);
    case win::WM_MBUTTONDOWN:
    case win::WM_NCMBUTTONDOWN:
      return Change(vk::kMiddleButton, true);
    case win::WM_MBUTTONUP:
    case win::WM_NCMBUTTONUP:
      return Change(vk::kMiddleButton, false);
    default:
      return;
  }
}

std::uint32_t PressCounter::Presses(std::int32_t code) const {
  if (code <= 0 || code >= kKeyCount) return 0;
  return presses_[static_cast<std::size_t>(code)];
}

void PressCounter::Change(std::int32_t code, bool down) {
  // The same codes the hook library accepts; anything else is no key of ours.
  if (code <= 0 || code >= kKeyCount) return;
  Set(code, down);
  // The generic Ctrl, Alt and Shift are down while either of their keys is, as the hook
  // library records them: a binding may name those.
  for (const auto& [generic, left, right] :
       {std::array{vk::kControl, vk::kLeftControl, vk::kRightControl},
        std::array{vk::kAlt, vk::kLeftAlt, vk::kRightAlt},
        std::array{vk::kShift, vk::kLeftShift, vk::kRightShift}}) {
    if (code == left || code == right) {
      Set(generic, down_[static_cast<std::size_t>(left)] || down_[static_cast<std::size_t>(right)]);
    }
  }
}

void PressCounter::Set(std::int32_t code, bool down) {
  const auto index = static_cast<std::size_t>(code);
  if (down && !down_[index]) ++presses_[index];
  down_[index] = down;
}

}  // namespace stickvane
