#pragma once
// The identity of the devices Stickvane makes through uinput. Games, SDL and Wine/Proton pass
// over devices with zero ids or on a virtual bus, and take devices whose ids their controller
// tables list for a game pad of that make; so the devices claim the USB bus with ids of our
// own that no vendor list or controller table holds (the vendor spells "SV"). The kernel input
// source knows its own devices by the same ids and never reads them.
#include <linux/input.h>

namespace stickvane::platform {

inline constexpr int kOwnBusType = BUS_USB;
inline constexpr int kOwnVendorId = 0x5356;
inline constexpr int kJoystickProductId = 0x4a53;  // "JS"
inline constexpr int kPointerProductId = 0x5054;   // "PT"
inline constexpr int kOwnDeviceVersion = 0x0100;

constexpr bool IsOwnDevice(int vendor, int product) {
  return vendor == kOwnVendorId && (product == kJoystickProductId || product == kPointerProductId);
}

}  // namespace stickvane::platform
