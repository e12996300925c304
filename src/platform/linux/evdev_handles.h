#pragma once
// Owners for the C handles of the uinput joystick: each is released exactly once, in the order
// its owner is destroyed.
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include "platform/handle_owner.h"
#include "platform/posix/unique_fd.h"

namespace stickvane::platform::linux_input {

using EvdevPtr = HandleOwner<libevdev*, libevdev_free>;
// The created uinput device; destroying it removes the device from the system.
using UinputPtr = HandleOwner<libevdev_uinput*, libevdev_uinput_destroy>;

using UniqueFd = platform::UniqueFd;

}  // namespace stickvane::platform::linux_input
