#pragma once
// The kernel hands a uinput device's readers only the values that changed, and a frame in which
// none did reaches them not at all. A report equal to the one before is then a system call that
// tells no one anything, twenty times a second while the mouse rests.
#include <cstring>
#include <optional>

#include "emulation/joystick_report.h"

namespace stickvane::platform {

class RepeatedReports {
 public:
  // True when `report` is the one last marked sent: sending it again would change nothing.
  bool Repeats(const JoystickReport& report) const {
    return last_ && std::memcmp(&*last_, &report, sizeof report) == 0;
  }
  void MarkSent(const JoystickReport& report) { last_ = report; }
  // A new device knows nothing of the reports before it.
  void Forget() { last_.reset(); }

 private:
  std::optional<JoystickReport> last_;
};

}  // namespace stickvane::platform
