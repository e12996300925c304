#pragma once
// The joystick through vJoy, the signed virtual joystick most Windows players have: its
// user-mode library vJoyInterface.dll, from the program's own folder or from where vJoy's
// installer put it, and the first free device with the axes X, Y, Z and Rz and eight buttons.
#include <windows.h>

#include <memory>
#include <string>

#include "emulation/devices.h"

namespace stickvane::platform {

// A report's axis value (1..32767, 16384 the centre) on a device's range, so that 16384 lands on
// the range's centre; values outside 1..32767 are taken as the nearest end.
LONG VJoyAxisValue(std::int32_t value, LONG minimum, LONG maximum);

// Where vJoy's installer put its library: the install location its uninstall entry records,
// x64\vJoyInterface.dll under it; empty when vJoy is not installed.
std::wstring InstalledVJoyLibrary();

std::unique_ptr<JoystickDevice> CreateVJoyJoystick();

}  // namespace stickvane::platform
