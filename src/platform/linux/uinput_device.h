#pragma once
// Devices made through uinput, described as data: the program's joystick and pointer, and the
// test mice, keyboards and touchpads, all made the one way.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/linux/evdev_handles.h"

namespace stickvane::platform {

// One event code the device reports; an absolute axis also has its range and first value.
struct DeviceCode {
  unsigned type;
  unsigned code;
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  int resolution = 0;
};

struct DeviceDescription {
  std::string name;
  int bustype = 0;
  int vendor = 0;
  int product = 0;
  int version = 0;
  std::vector<DeviceCode> codes;
  // INPUT_PROP_* of the device (a touchpad says INPUT_PROP_POINTER and INPUT_PROP_BUTTONPAD).
  std::vector<unsigned> properties;
};

// The description as libevdev holds it, without a device; nullptr when it cannot be made.
linux_input::EvdevPtr Describe(const DeviceDescription& description);

// Makes the device through the uinput node open in `uinputFd` (or libevdev's
// LIBEVDEV_UINPUT_OPEN_MANAGED). 0, or the system's error number.
int CreateUinputDevice(const DeviceDescription& description, int uinputFd,
                       linux_input::UinputPtr& created);

}  // namespace stickvane::platform
