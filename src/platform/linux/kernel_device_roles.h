#pragma once
// Which of the kernel's input devices the kernel input source reads, told by what each can
// report rather than by its name or bus.
struct libevdev;

namespace stickvane::platform::evdev {

struct DeviceRoles {
  bool mouse = false;     // relative X and Y with a left button (a trackpoint too)
  bool keyboard = false;  // the letter keys
  bool touchpad = false;  // absolute X and Y touched by fingers, not on a screen
  bool tablet = false;    // absolute X and Y with a pen or a left button
  bool own = false;       // made by Stickvane itself: never read
  bool Wanted() const { return !own && (mouse || keyboard || touchpad || tablet); }
  // Read straight from the kernel where libinput cannot read them: the others need libinput's
  // understanding of touches and pens.
  bool ReadableWithoutLibinput() const { return !own && (mouse || keyboard); }
};

DeviceRoles RolesOf(const libevdev* device);

}  // namespace stickvane::platform::evdev
