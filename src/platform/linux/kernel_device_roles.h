#pragma once
// Which of the kernel's input devices the kernel input source reads, told by what each can
// report rather than by its name or bus.
struct libevdev;

namespace stickvane::platform::evdev {

struct DeviceRoles {
  bool mouse = false;     // relative X and Y with a left button
  bool keyboard = false;  // the letter keys
  bool own = false;       // made by Stickvane itself: never read
  bool Wanted() const { return !own && (mouse || keyboard); }
};

DeviceRoles RolesOf(const libevdev* device);

}  // namespace stickvane::platform::evdev
