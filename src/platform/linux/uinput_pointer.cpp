#include "platform/linux/uinput_pointer.h"

#include <fcntl.h>
#include <linux/input.h>

#include <algorithm>

#include "platform/linux/own_device_ids.h"

namespace stickvane::platform {

namespace {
constexpr int kAbsoluteMax = 65535;
}  // namespace

bool UinputPointer::Open(const std::string& uinputNode) {
  if (uinput_) return true;
  linux_input::UniqueFd fd(::open(uinputNode.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd.Valid()) return false;

  linux_input::EvdevPtr description(libevdev_new());
  if (!description) return false;
  libevdev_set_name(description.get(), kDeviceName);
  libevdev_set_id_bustype(description.get(), kOwnBusType);
  libevdev_set_id_vendor(description.get(), kOwnVendorId);
  libevdev_set_id_product(description.get(), kPointerProductId);
  libevdev_set_id_version(description.get(), kOwnDeviceVersion);
  input_absinfo range{};
  range.maximum = kAbsoluteMax;
  // Absolute axes with a left button make a pointer of it, as a virtual machine's tablet is,
  // rather than a touch screen or a joystick.
  int err = libevdev_enable_event_code(description.get(), EV_ABS, ABS_X, &range);
  if (err == 0) err = libevdev_enable_event_code(description.get(), EV_ABS, ABS_Y, &range);
  if (err == 0) err = libevdev_enable_event_code(description.get(), EV_KEY, BTN_LEFT, nullptr);
  if (err != 0) return false;

  libevdev_uinput* created = nullptr;
  if (libevdev_uinput_create_from_device(description.get(), fd.Get(), &created) < 0) return false;
  fd_ = std::move(fd);
  uinput_.reset(created);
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
