#include "platform/linux/uinput_device.h"

#include <linux/input.h>

#include <cerrno>

namespace stickvane::platform {

linux_input::EvdevPtr Describe(const DeviceDescription& description) {
  linux_input::EvdevPtr device(libevdev_new());
  if (!device) return device;
  libevdev_set_name(device.get(), description.name.c_str());
  libevdev_set_id_bustype(device.get(), description.bustype);
  libevdev_set_id_vendor(device.get(), description.vendor);
  libevdev_set_id_product(device.get(), description.product);
  libevdev_set_id_version(device.get(), description.version);
  for (const DeviceCode& code : description.codes) {
    int err = 0;
    if (code.type == EV_ABS) {
      input_absinfo range{};
      range.value = code.value;
      range.minimum = code.minimum;
      range.maximum = code.maximum;
      range.resolution = code.resolution;
      err = libevdev_enable_event_code(device.get(), EV_ABS, code.code, &range);
    } else {
      err = libevdev_enable_event_code(device.get(), code.type, code.code, nullptr);
    }
    if (err != 0) return {};
  }
  for (const unsigned property : description.properties) {
    if (libevdev_enable_property(device.get(), property) != 0) return {};
  }
  return device;
}

int CreateUinputDevice(const DeviceDescription& description, int uinputFd,
                       linux_input::UinputPtr& created) {
  const linux_input::EvdevPtr device = Describe(description);
  if (!device) return EINVAL;
  libevdev_uinput* made = nullptr;
  // The description is only needed to make the device; the device keeps what it needs.
  const int err = libevdev_uinput_create_from_device(device.get(), uinputFd, &made);
  if (err < 0) return -err;
  created.reset(made);
  return 0;
}

}  // namespace stickvane::platform
