#include "emulation/joystick_channel.h"

#include <utility>

namespace stickvane {

JoystickChannel::JoystickChannel(JoystickDevice& device, std::function<void(std::string_view)> warn)
    : device_(device), warn_(std::move(warn)) {}

void JoystickChannel::Open() {
  open_ = device_.Open();
  if (!open_) warn_(kCannotAccessJoystickMessage);
}

void JoystickChannel::Send(const JoystickReport& report) {
  report_ = report;
  if (reportFailed_) return;
  if (device_.Send(report_)) return;
  // The warning runs a nested message loop, and ticks go on inside it: they must already see
  // the failure, or each would try the device again and stack up another warning.
  reportFailed_ = true;
  warn_(kJoystickErrorMessage);
}

}  // namespace stickvane
