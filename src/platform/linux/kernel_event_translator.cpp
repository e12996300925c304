#include "platform/linux/kernel_event_translator.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "platform/linux/kernel_key_codes.h"

namespace stickvane::platform::evdev {

namespace {

constexpr int kNotch = 120;
// The most notches one record can carry: the delta is a signed 16-bit number.
constexpr int kMaxNotches = std::numeric_limits<std::int16_t>::max() / kNotch;

// Flags of the keyboard record, as the X11 source sets them.
constexpr win::DWORD kAltDown = 0x20;  // LLKHF_ALTDOWN
constexpr win::DWORD kKeyUp = 0x80;    // LLKHF_UP

// Milliseconds of a steady clock, as the records' time stamps are on Windows.
win::DWORD Now() {
  using namespace std::chrono;
  return static_cast<win::DWORD>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

constexpr std::uint32_t HighWord(int value) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)))
         << 16;
}

// Mouse buttons and joystick buttons share the kernel's key codes; these are the buttons.
constexpr bool IsButton(unsigned code) {
  return code >= BTN_MISC && code < KEY_OK;
}

}  // namespace

void EventTranslator::SetScreenSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (width_ == 0 || height_ == 0) return;
  if (!placed_) {
    placed_ = true;
    position_ = {width_ / 2, height_ / 2};
    return;
  }
  position_ = {ClampX(position_.x), ClampY(position_.y)};
}

int EventTranslator::ClampX(std::int64_t x) const {
  return static_cast<int>(std::clamp<std::int64_t>(x, 0, std::max(width_ - 1, 0)));
}

int EventTranslator::ClampY(std::int64_t y) const {
  return static_cast<int>(std::clamp<std::int64_t>(y, 0, std::max(height_ - 1, 0)));
}

void EventTranslator::Feed(DeviceState& device, const input_event& event) {
  switch (event.type) {
    case EV_REL:
      HandleRelative(device, event.code, event.value);
      return;
    case EV_KEY:
      // A key or button reported after motion in the same frame happened after it.
      FlushMotion(device);
      HandleKey(event.code, event.value);
      return;
    case EV_SYN:
      if (event.code == SYN_REPORT) FlushMotion(device);
      return;
    default:
      return;
  }
}

void EventTranslator::DropFrame(DeviceState& device) {
  device.pendingX = 0;
  device.pendingY = 0;
}

void EventTranslator::HandleRelative(DeviceState& device, unsigned code, int value) {
  switch (code) {
    case REL_X:
      device.pendingX += value;
      return;
    case REL_Y:
      device.pendingY += value;
      return;
    case REL_WHEEL:
      if (!device.hiResWheel) DeliverWheel(win::WM_MOUSEWHEEL, value);
      return;
    case REL_HWHEEL:
      if (!device.hiResHWheel) DeliverWheel(win::WM_MOUSEHWHEEL, value);
      return;
    case REL_WHEEL_HI_RES: {
      // Smooth wheels report a notch in several parts; only whole notches are handed on, the
      // rest waits for the next turn in the same direction.
      device.wheelRemainder += value;
      const int notches = device.wheelRemainder / kNotch;
      device.wheelRemainder -= notches * kNotch;
      DeliverWheel(win::WM_MOUSEWHEEL, notches);
      return;
    }
    case REL_HWHEEL_HI_RES: {
      device.hwheelRemainder += value;
      const int notches = device.hwheelRemainder / kNotch;
      device.hwheelRemainder -= notches * kNotch;
      DeliverWheel(win::WM_MOUSEHWHEEL, notches);
      return;
    }
    default:
      return;
  }
}

void EventTranslator::DeliverWheel(unsigned message, int notches) {
  if (notches == 0) return;
  // Positive is forward (away from the user) and right, for the kernel and for Windows alike.
  const int clamped = std::clamp(notches, -kMaxNotches, kMaxNotches);
  const win::MSLLHOOKSTRUCT record{position_, HighWord(clamped * kNotch), 0, Now(), 0};
  sink_.Deliver(HookKind::Mouse, message, &record);
}

void EventTranslator::FlushMotion(DeviceState& device) {
  if (device.pendingX == 0 && device.pendingY == 0) return;
  position_ = {ClampX(position_.x + device.pendingX), ClampY(position_.y + device.pendingY)};
  device.pendingX = 0;
  device.pendingY = 0;
  DeliverMove(0);
}

void EventTranslator::MoveTo(int x, int y, win::DWORD flags) {
  position_ = {ClampX(x), ClampY(y)};
  DeliverMove(flags);
}

void EventTranslator::DeliverMove(win::DWORD flags) {
  const win::MSLLHOOKSTRUCT record{position_, 0, flags, Now(), 0};
  sink_.Deliver(HookKind::Mouse, win::WM_MOUSEMOVE, &record);
}

void EventTranslator::HandleKey(unsigned code, int value) {
  // 0 release, 1 press, 2 the keyboard's repeat of a held key, which Windows also reports as
  // a key going down again.
  const bool down = value != 0;
  if (IsButton(code)) {
    if (value == 2) return;
    const auto message = MouseMessageOfKernelButton(code, down);
    if (!message) return;
    const win::MSLLHOOKSTRUCT record{position_, message->mouseData, 0, Now(), 0};
    sink_.Deliver(HookKind::Mouse, message->message, &record);
    return;
  }
  const std::uint8_t vk = layout_.VirtualKeyOf(code);
  if (vk == 0) return;
  const unsigned message = keyMessages_.MessageFor(vk, down);
  win::DWORD flags = down ? 0 : kKeyUp;
  if (message == win::WM_SYSKEYDOWN || message == win::WM_SYSKEYUP) flags |= kAltDown;
  const win::KBDLLHOOKSTRUCT record{vk, code, flags, Now(), 0};
  sink_.Deliver(HookKind::Keyboard, message, &record);
}

}  // namespace stickvane::platform::evdev
