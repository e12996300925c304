#pragma once
// The platform's virtual joystick.
#include <memory>

#include "emulation/joystick_channel.h"

namespace stickvane::platform {

std::unique_ptr<JoystickDevice> CreateVirtualJoystick();

}  // namespace stickvane::platform
