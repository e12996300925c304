#pragma once
// The Linux virtual joystick: one uinput device, created through libevdev, that shows the
// report's four axes and eight buttons to every program reading joysticks.
#include <string>

#include "emulation/devices.h"
#include "emulation/joystick_report.h"
#include "platform/linux/evdev_handles.h"
#include "platform/linux/repeated_reports.h"

namespace stickvane::platform {

class UinputJoystick final : public JoystickDevice {
 public:
  static constexpr const char* kDefaultNode = "/dev/uinput";
  static constexpr const char* kDeviceName = "Stickvane Virtual Joystick";
  static constexpr int kAxisMin = 0;
  static constexpr int kAxisMax = kAxisHighest;

  explicit UinputJoystick(std::string uinputNode = kDefaultNode);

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
