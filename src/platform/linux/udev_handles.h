#pragma once
// Owners for udev's handles: each reference is given back exactly once.
#include <libudev.h>

#include "platform/handle_owner.h"

namespace stickvane::platform {

using UdevOwner = HandleOwner<udev*, udev_unref>;
using UdevMonitorOwner = HandleOwner<udev_monitor*, udev_monitor_unref>;
using UdevEnumerateOwner = HandleOwner<udev_enumerate*, udev_enumerate_unref>;
using UdevDeviceOwner = HandleOwner<udev_device*, udev_device_unref>;

}  // namespace stickvane::platform
