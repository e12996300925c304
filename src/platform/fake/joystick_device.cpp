#include "platform/joystick_device.h"
#include "platform/fake/fake_state.h"

namespace stickvane::platform {

namespace {

class FakeJoystick final : public JoystickDevice {
 public:
  bool Open() override {
    fake::Record("open joystick");
    return !fake::TheState().joystickOpenFails;
  }

  bool Send(const JoystickReport& report) override {
    fake::State& s = fake::TheState();
    fake::Record("send report");
    ++s.sendRequests;
    if (s.sendRequests == s.failingSend) return false;
    s.reports.push_back(report);
    return true;
  }
};

}  // namespace

std::unique_ptr<JoystickDevice> CreateVirtualJoystick() {
  return std::make_unique<FakeJoystick>();
}

}  // namespace stickvane::platform
