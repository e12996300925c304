#include "platform/linux/uinput_pointer.h"

#include <fcntl.h>
#include <linux/input.h>

#include <algorithm>

#include "platform/linux/own_device_ids.h"
#include "platform/linux/uinput_device.h"

namespace stickvane::platform {

namespace {
constexpr int kAbsoluteMax = 65535;
}  // namespace

bool UinputPointer::Open(const std::string& uinputNode) {
  if (uinput_) return true;
  linux_input::UniqueFd fd(::open(uinputNode.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd) return false;

  // Absolute axes with a left button make a pointer of it, as a virtual machine's tablet is,
  // rather than a touch screen or a joystick.
  const DeviceDescription description{
      kDeviceName,
      kOwnBusType,
      kOwnVendorId,
      kPointerProductId,
      kOwnDeviceVersion,
      {{EV_ABS, ABS_X, 0, kAbsoluteMax}, {EV_ABS, ABS_Y, 0, kAbsoluteMax}, {EV_KEY, BTN_LEFT}},
      {}};
  if (CreateUinputDevice(description, fd.get(), uinput_) != 0) return false;
  fd_ = std::move(fd);
  return true;
}

void UinputPointer::MoveTo(std::int32_t x, std::int32_t y) {
  if (!uinput_) return;
  const int ax = std::clamp<std::int32_t>(x, 0, kAbsoluteMax);
  const int ay = std::clamp<std::int32_t>(y, 0, kAbsoluteMax);
  // The kernel passes on no axis value equal to the last one, and the visible pointer may have
  // moved away since; a step beside the place first makes the move reach the compositor.
  if (ax == lastX_ && ay == lastY_) Write(ax == 0 ? 1 : ax - 1, ay);
  Write(ax, ay);
}

void UinputPointer::Write(int x, int y) {
  lastX_ = x;
  lastY_ = y;
  // Best effort: a failed write leaves only the visible pointer where it was.
  libevdev_uinput_write_event(uinput_.get(), EV_ABS, ABS_X, x);
  libevdev_uinput_write_event(uinput_.get(), EV_ABS, ABS_Y, y);
  libevdev_uinput_write_event(uinput_.get(), EV_SYN, SYN_REPORT, 0);
}

}  // namespace stickvane::platform
