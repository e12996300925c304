#include "platform/linux/kernel_event_translator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/linux/kernel_key_codes.h"

namespace stickvane::platform::evdev {

namespace {

// The most notches one record can carry: the delta is a signed 16-bit number.
constexpr int kMaxNotches = std::numeric_limits<std::int16_t>::max() / kWheelNotch;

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

void EventTranslator::Feed(EvdevDeviceState& device, const input_event& event) {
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

void EventTranslator::DropFrame(EvdevDeviceState& device) {
  device.pendingX = 0;
  device.pendingY = 0;
}

void EventTranslator::HandleRelative(EvdevDeviceState& device, unsigned code, int value) {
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
      const int notches = device.wheelRemainder / kWheelNotch;
      device.wheelRemainder -= notches * kWheelNotch;
      DeliverWheel(win::WM_MOUSEWHEEL, notches);
      return;
    }
    case REL_HWHEEL_HI_RES: {
      device.hwheelRemainder += value;
      const int notches = device.hwheelRemainder / kWheelNotch;
      device.hwheelRemainder -= notches * kWheelNotch;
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
  const win::MSLLHOOKSTRUCT record = MouseRecord(position_, HighWord(clamped * kWheelNotch));
  sink_.Deliver(HookKind::Mouse, message, &record);
}

void EventTranslator::FlushMotion(EvdevDeviceState& device) {
  if (device.pendingX == 0 && device.pendingY == 0) return;
  sink_.Motion(static_cast<double>(device.pendingX), static_cast<double>(device.pendingY));
  position_ = {ClampX(position_.x + device.pendingX), ClampY(position_.y + device.pendingY)};
  device.pendingX = 0;
  device.pendingY = 0;
  DeliverMove(0);
}

void EventTranslator::PointerMotion(LibinputDeviceState& device, double dx, double dy, double rawDx,
                                    double rawDy) {
  if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(rawDx) || !std::isfinite(rawDy)) {
    return;
  }
  if (rawDx != 0 || rawDy != 0) sink_.Motion(rawDx, rawDy);
  // The pointer moves in whole pixels; what is left over counts towards the next motion, so
  // slow motion still gets somewhere.
  device.motionRemainderX += dx;
  device.motionRemainderY += dy;
  const double wholeX = std::trunc(device.motionRemainderX);
  const double wholeY = std::trunc(device.motionRemainderY);
  if (wholeX == 0 && wholeY == 0) return;
  device.motionRemainderX -= wholeX;
  device.motionRemainderY -= wholeY;
  position_ = {ClampX(position_.x + static_cast<std::int64_t>(std::clamp(wholeX, -1e9, 1e9))),
               ClampY(position_.y + static_cast<std::int64_t>(std::clamp(wholeY, -1e9, 1e9)))};
  DeliverMove(0);
}

void EventTranslator::PointerAt(LibinputDeviceState& device, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (device.penPlaced) sink_.Motion(x - device.penX, y - device.penY);
  device.penPlaced = true;
  device.penX = x;
  device.penY = y;
  const auto pixel = [](double v) {
    return static_cast<std::int64_t>(std::floor(std::clamp(v, -1e9, 1e9)));
  };
  position_ = {ClampX(pixel(x)), ClampY(pixel(y))};
  DeliverMove(0);
}

void EventTranslator::KeyChange(LibinputDeviceState& device, unsigned code, bool down) {
  if (code >= KEY_CNT) return;
  device.held.set(code, down);
  HandleKey(code, down ? 1 : 0);
}

void EventTranslator::Scroll(LibinputDeviceState& device, bool horizontal, double v120) {
  if (!std::isfinite(v120)) return;
  double& remainder = horizontal ? device.hscrollRemainder : device.scrollRemainder;
  // Far more than the most notches a record carries, and small enough to leave the remainder
  // exact.
  remainder += std::clamp(v120, -1e6, 1e6);
  const double notches = std::trunc(remainder / kWheelNotch);
  remainder -= notches * kWheelNotch;
  DeliverWheel(horizontal ? win::WM_MOUSEHWHEEL : win::WM_MOUSEWHEEL,
               static_cast<int>(std::clamp(notches, -1e6, 1e6)));
}

void EventTranslator::ReleaseHeld(LibinputDeviceState& device) {
  for (unsigned code = 0; code < KEY_CNT; ++code) {
    if (device.held.test(code)) KeyChange(device, code, false);
  }
}

void EventTranslator::MoveTo(int x, int y, win::DWORD flags) {
  position_ = {ClampX(x), ClampY(y)};
  DeliverMove(flags);
}

void EventTranslator::DeliverMove(win::DWORD flags) {
  const win::MSLLHOOKSTRUCT record = MouseRecord(position_, 0, flags);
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
    const win::MSLLHOOKSTRUCT record = MouseRecord(position_, message->mouseData);
    sink_.Deliver(HookKind::Mouse, message->message, &record);
    return;
  }
  const std::uint8_t vk = layout_.VirtualKeyOf(code);
  if (vk == 0) return;
  const unsigned message = keyMessages_.MessageFor(vk, down);
  const win::KBDLLHOOKSTRUCT record = KeyRecord(vk, code, message);
  sink_.Deliver(HookKind::Keyboard, message, &record);
}

}  // namespace stickvane::platform::evdev
