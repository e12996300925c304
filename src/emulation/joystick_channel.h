#pragma once
// The program's side of the virtual joystick: open the device once, send one report per
// computing tick, and give up (with one message) at the first failed send.
#include <functional>
#include <string_view>

#include "emulation/devices.h"
#include "emulation/joystick_report.h"

namespace stickvane {

inline constexpr std::string_view kCannotAccessJoystickMessage =
    "Cannot access joystick.\nProgram would not control joystick.";
inline constexpr std::string_view kJoystickErrorMessage =
    "Joystick error.\nPlease install joystick and restart Qorvix.\nMeanwhile Qorvix continues "
    "without joystick.";

class JoystickChannel {
 public:
  // `warn` shows a modal warning; it may run a nested message loop, and so nested ticks.
  JoystickChannel(JoystickDevice& device, std::function<void(std::string_view)> warn);

  // Opens the device; on failure warns once and leaves the channel closed for the whole run.
  void Open();
  bool IsOpen() const { return open_; }
  // Fills the report header whether or not the device opened.
  void FillHeader() { FillReportHeader(report_); }

  // Takes `report` as the joystick's state and sends it, unless a send has failed before. The
  // first failure is remembered before the warning is shown, so ticks that run inside the
  // warning send nothing.
  void Send(const JoystickReport& report);
  bool ReportFailed() const { return reportFailed_; }

  // The state last given to Send (the header alone before the first).
  const JoystickReport& Report() const { return report_; }

 private:
  JoystickDevice& device_;
  std::function<void(std::string_view)> warn_;
  JoystickReport report_{};
  bool open_ = false;
  bool reportFailed_ = false;
};

}  // namespace stickvane
