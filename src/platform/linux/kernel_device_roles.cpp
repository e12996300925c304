#include "platform/linux/kernel_device_roles.h"

#include <libevdev/libevdev.h>

#include <algorithm>
#include <array>

#include "platform/linux/own_device_ids.h"

namespace stickvane::platform::evdev {

namespace {

// A few letters from each row: enough to tell a keyboard from a device with a handful of
// media or power keys, which reports no letters at all.
constexpr std::array<unsigned, 4> kLetterKeys = {KEY_Q, KEY_A, KEY_Z, KEY_M};

}  // namespace

DeviceRoles RolesOf(const libevdev* device) {
  DeviceRoles roles;
  roles.own = IsOwnDevice(libevdev_get_id_vendor(device), libevdev_get_id_product(device));
  roles.mouse = libevdev_has_event_code(device, EV_REL, REL_X) &&
                libevdev_has_event_code(device, EV_REL, REL_Y) &&
                libevdev_has_event_code(device, EV_KEY, BTN_LEFT);
  const bool absolute = libevdev_has_event_code(device, EV_ABS, ABS_X) &&
                        libevdev_has_event_code(device, EV_ABS, ABS_Y);
  const bool onScreen = libevdev_has_property(device, INPUT_PROP_DIRECT) != 0;
  const bool pen = libevdev_has_event_code(device, EV_KEY, BTN_TOOL_PEN) ||
                   libevdev_has_event_code(device, EV_KEY, BTN_STYLUS);
  roles.touchpad = absolute && !onScreen && !pen &&
                   libevdev_has_event_code(device, EV_KEY, BTN_TOOL_FINGER) &&
                   libevdev_has_event_code(device, EV_KEY, BTN_TOUCH);
  roles.tablet =
      absolute && !roles.touchpad && (pen || libevdev_has_event_code(device, EV_KEY, BTN_LEFT));
  roles.keyboard = std::all_of(kLetterKeys.begin(), kLetterKeys.end(), [&](unsigned code) {
    return libevdev_has_event_code(device, EV_KEY, code) != 0;
  });
  return roles;
}

}  // namespace stickvane::platform::evdev
