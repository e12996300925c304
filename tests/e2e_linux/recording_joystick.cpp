// The test build's joystick: every report the program sends becomes one line of the file named
// by STICKVANE_E2E_REPORTS, "roll pitch throttle yaw b1..b8", flushed at once so the test can
// read it while the program runs. As with the uinput joystick, a report equal to the one before
// reaches no reader, so it makes no line: the file is what a game would have seen. With
// STICKVANE_E2E_EVERY_REPORT=1 every report makes a line, for timing the reports themselves.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/joystick_device.h"
#include "platform/linux/repeated_reports.h"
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
    const char* every = std::getenv("STICKVANE_E2E_EVERY_REPORT");
    everyReport_ = every != nullptr && every == std::string_view("1");
    return file_ != nullptr;
  }

  bool Send(const JoystickReport& report) override {
    if (!file_) return false;
    const bool written = (!everyReport_ && repeated_.Repeats(report)) || Write(report);
    // Once a tick, as the reports: the window as it stands now.
    test::WriteWindowState();
    return written;
  }

 private:
  bool Write(const JoystickReport& report) {
    for (int i = 0; i < 4; ++i) {
      const std::int32_t axis = report.Analog[i];  // a copy: the packed field is unaligned
      std::fprintf(file_.get(), "%d ", static_cast<int>(axis));
    }
    for (int i = 0; i < 8; ++i) std::fputc(report.Digital[i] != 0 ? '1' : '0', file_.get());
    std::fputc('\n', file_.get());
    if (std::fflush(file_.get()) != 0) return false;
    repeated_.MarkSent(report);
    return true;
  }

  std::unique_ptr<std::FILE, FileCloser> file_;
  RepeatedReports repeated_;
  bool everyReport_ = false;
};

}  // namespace

std::unique_ptr<JoystickDevice> CreateVirtualJoystick() {
  return std::make_unique<RecordingJoystick>();
}

}  // namespace stickvane::platform
