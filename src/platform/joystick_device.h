#pragma once
// The platform's virtual joystick.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/joystick_device.cpp  a uinput device (uinput_joystick.cpp, made as uinput_device.h
//                              makes every device)
//   win32/joystick_device.cpp  the driver's control device, \\.\VextorIOCTL1, and when it
//                              cannot be opened vJoy (vjoy_joystick.cpp)
//   fake/joystick_device.cpp   records the reports; a test makes opening or a send fail
// Tests that run the real Linux platform link a joystick of their own in place of this file's:
// stickvane_platform_linux_desktop is the Linux platform without it.
#include <memory>

#include "emulation/devices.h"

namespace stickvane::platform {

// The joystick, not yet opened: the program opens it once at start-up.
std::unique_ptr<JoystickDevice> CreateVirtualJoystick();

}  // namespace stickvane::platform
