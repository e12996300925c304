// The test build's joystick: every report the program sends becomes one line of the file named
// by STICKVANE_E2E_REPORTS, "roll pitch throttle yaw b1..b8", flushed at once so the test can
// read it while the program runs.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/joystick_device.h"
#include "window_probe.h"

namespace stickvane::platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

class RecordingJoystick final : public JoystickDevice {
 public:
  bool Open() override {
    const char* path = std::getenv("STICKVANE_E2E_REPORTS");
    if (path == nullptr) return false;
    file_.reset(std::fopen(path, "w"));
    return file_ != nullptr;
  }

  bool Send(const JoystickReport& report) override {
    if (!file_) return false;
    for (int i = 0; i < 4; ++i) {
      const std::int32_t axis = report.Analog[i];  // a copy: the packed field is unaligned
      std::fprintf(file_.get(), "%d ", static_cast<int>(axis));
    }
    for (int i = 0; i < 8; ++i) std::fputc(report.Digital[i] != 0 ? '1' : '0', file_.get());
    std::fputc('\n', file_.get());
    // Once a tick, as the reports: the window as it stands now.
    test::WriteWindowState();
    return std::fflush(file_.get()) == 0;
  }

 private:
  std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace

std::unique_ptr<JoystickDevice> CreateVirtualJoystick() {
  return std::make_unique<RecordingJoystick>();
}

}  // namespace stickvane::platform
