#pragma once
// The Linux virtual joystick: one uinput device, created through libevdev, that shows the
// report's four axes and eight buttons to every program reading joysticks.
#include <string>

#include "emulation/devices.h"
#include "emulation/joystick_report.h"
#include "platform/linux/evdev_handles.h"
#include "platform/linux/repeated_reports.h"
#include "platform/linux/uinput_device.h"

namespace stickvane::platform {

class UinputJoystick final : public JoystickDevice {
 public:
  static constexpr const char* kDefaultNode = "/dev/uinput";
  static constexpr const char* kDeviceName = "Stickvane Virtual Joystick";
  static constexpr int kAxisMin = 0;
  static constexpr int kAxisMax = kAxisHighest;

  explicit UinputJoystick(std::string uinputNode = kDefaultNode);

  // What the device says it is. Games do not read the device directly: udev, SDL and Wine sort
  // it first, and each of them decides from this description alone.
  // - udev's input_id tags a device with ABS_X and ABS_Y as a joystick (ID_INPUT_JOYSTICK, which
  //   gives readers access) only if it has no mouse button (BTN_LEFT..BTN_TASK), no pen or touch
  //   tool, no multi-touch axis and, since systemd 251, no more than three keyboard keys.
  // - SDL maps a device as a game pad of its own accord when it has BTN_GAMEPAD (BTN_SOUTH) or
  //   the other pad buttons; recent SDL skips devices whose name starts with "uinput-" or
  //   "Mouse ", or holds " Keyboard", as remappers' helpers rather than controllers.
  // - Wine shows an SDL device with 6 axes and 14 or more buttons as an XInput pad, and hands
  //   the axes to DirectInput by position: X, Y, Z, Rx. SDL numbers axes in the order of their
  //   codes, so the codes ascend in the report's order: roll, pitch, throttle, yaw arrive there
  //   as X, Y, Z and Rx.
  // - Devices on a virtual bus or with zero ids are passed over by some readers (own_device_ids.h).
  static DeviceDescription Description();

  // Creates the device. Fails when the node cannot be opened (missing, no permission) or is
  // not a uinput node, or when the kernel refuses the device. A second call keeps the device.
  bool Open() override;
  // Writes the four axes and eight buttons as one input frame; false when not open or when
  // the kernel refuses a write.
  bool Send(const JoystickReport& report) override;

  // The system's reason for the last failure of Open or Send, empty when there was none; each
  // failure also writes it on the standard error.
  const std::string& LastError() const { return lastError_; }

 private:
  bool Fail(const char* what, int errnum);

  std::string node_;
  std::string lastError_;
  // Declared in this order so that the device is destroyed before its descriptor is closed.
  linux_input::UniqueFd fd_;
  linux_input::UinputPtr uinput_;
  RepeatedReports repeated_;
};

}  // namespace stickvane::platform
