#include "platform/linux/hook_records.h"

#include <chrono>

#include "hook/input_status.h"

namespace stickvane::platform {

namespace {

constexpr bool IsAlt(std::uint8_t vk) {
  return vk == vk::kLeftAlt || vk == vk::kRightAlt;
}

}  // namespace

unsigned KeyMessages::MessageFor(std::uint8_t vk, bool down) {
  // An Alt key counts as held while it goes down and while it goes up, so both its own changes
  // are system keys.
  const bool altBefore = leftAlt_ || rightAlt_;
  if (vk == vk::kLeftAlt) leftAlt_ = down;
  if (vk == vk::kRightAlt) rightAlt_ = down;
  if (vk == vk::kLeftControl) leftCtrl_ = down;
  if (vk == vk::kRightControl) rightCtrl_ = down;
  const bool altHeld = down ? (leftAlt_ || rightAlt_) : (altBefore || IsAlt(vk));
  const bool system = altHeld && !(leftCtrl_ || rightCtrl_);
  if (down) return system ? win::WM_SYSKEYDOWN : win::WM_KEYDOWN;
  return system ? win::WM_SYSKEYUP : win::WM_KEYUP;
}

win::DWORD RecordTime() {
  using namespace std::chrono;
  return static_cast<win::DWORD>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

win::MSLLHOOKSTRUCT MouseRecord(win::POINT position, std::uint32_t mouseData, win::DWORD flags) {
  return {position, mouseData, flags, RecordTime(), 0};
}

win::KBDLLHOOKSTRUCT KeyRecord(std::uint8_t vk, unsigned scanCode, unsigned message) {
  win::DWORD flags = 0;
  if (message == win::WM_KEYUP || message == win::WM_SYSKEYUP) flags |= win::LLKHF_UP;
  if (message == win::WM_SYSKEYDOWN || message == win::WM_SYSKEYUP) flags |= win::LLKHF_ALTDOWN;
  return {vk, scanCode, flags, RecordTime(), 0};
}

}  // namespace stickvane::platform
