#include "platform/joystick_device.h"
#include "platform/linux/uinput_joystick.h"

namespace stickvane::platform {

std::unique_ptr<JoystickDevice> CreateVirtualJoystick() {
  return std::make_unique<UinputJoystick>();
}

}  // namespace stickvane::platform
