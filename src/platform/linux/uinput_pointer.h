#pragma once
// An absolute pointer device made through uinput, so that a compositor that gives programs no
// way to move its pointer still moves it when Stickvane re-centres. Best effort: without
// /dev/uinput access there is no such device and re-centring moves only Stickvane's own pointer.
#include <cstdint>
#include <string>

#include "platform/linux/evdev_handles.h"

namespace stickvane::platform {

class UinputPointer {
 public:
  static constexpr const char* kDeviceName = "Stickvane Pointer";

  // Creates the device; false (and no device) when the node cannot be opened or the kernel
  // refuses it.
  bool Open(const std::string& uinputNode = "/dev/uinput");
  bool IsOpen() const { return static_cast<bool>(uinput_); }

  // Moves the pointer to a place given in the 0..65535 range of each axis over the screen.
  void MoveTo(std::int32_t x, std::int32_t y);

 private:
  void Write(int x, int y);

  // Declared in this order so that the device is destroyed before its descriptor is closed.
  linux_input::UniqueFd fd_;
  linux_input::UinputPtr uinput_;
  int lastX_ = -1;
  int lastY_ = -1;
};

}  // namespace stickvane::platform
