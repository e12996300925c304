#pragma once
// Stickvane.exe running with the stand-in joystick driver, its main window at hand: the window
// tests drive it with real input and window messages, and see what their changes do in the
// reports the driver records.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "desktop_input.h"
#include "e2e_support.h"
#include "main_window.h"
#include "program_under_test.h"
#include "stand_in_driver.h"
#include "wait.h"

namespace stickvane::e2e {

class StickvaneWindow : public ::testing::Test {
 protected:
  StickvaneWindow() : driver_(TestFolder() + L"vextor_stand_in.sys") {}

  void SetUp() override {
    ASSERT_TRUE(driver_.Start()) << driver_.Error();
    DriverLog log;
    ASSERT_TRUE(driver_.ReadLog(0, log)) << driver_.Error();
    nextReport_ = log.taken;
    ASSERT_TRUE(program_.Launch(TestFolder() + L"Stickvane.exe", TestFolder())) << program_.Error();
    const HWND handle = WaitForMainWindow(program_);
    ASSERT_NE(handle, nullptr) << "no main window";
    window_ = MainWindow(handle);
    ASSERT_TRUE(WaitForReport([](const JoystickReport&) { return true; }))
        << "no report reached the driver";
    ASSERT_TRUE(program_.MessageBoxes(kWarningCaption).empty())
        << "a warning although the driver runs";
  }

  void TearDown() override {
    input_.ReleaseAll();
    // A test that failed half-way may have left a dialog open, which keeps the exit button
    // from taking the click.
    if (!program_.HasExited() && !ExitByExitButton(program_)) program_.Terminate();
    EXPECT_TRUE(driver_.Stop()) << driver_.Error();
  }

  // Waits for a report taken after the ones already looked at that satisfies `wanted`.
  template <typename Predicate>
  bool WaitForReport(Predicate wanted, DWORD timeoutMs = kEventTimeoutMs) {
    return WaitUntil(
        [&] {
          DriverLog log;
          if (!driver_.ReadLog(nextReport_, log)) return false;
          for (const JoystickReport& report : log.reports) {
            ++nextReport_;
            if (wanted(report)) return true;
          }
          return false;
        },
        timeoutMs);
  }

  StandInDriver driver_;
  ProgramUnderTest program_;
  DesktopInput input_;
  MainWindow window_;
  unsigned nextReport_ = 0;
};

// Packed fields are read by value.
inline std::int32_t AnalogOf(const JoystickReport& report, int axis) {
  return report.Analog[axis];
}
inline int DigitalOf(const JoystickReport& report, int button) {
  return report.Digital[button];
}

}  // namespace stickvane::e2e
