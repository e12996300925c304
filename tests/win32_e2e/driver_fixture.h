#pragma once
// Stickvane.exe running with the stand-in joystick driver, its main window at hand: the tests
// drive it with real input and window messages, and see what their changes do in the reports
// the driver records.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "desktop_input.h"
#include "e2e_support.h"
#include "main_window.h"
#include "program_under_test.h"
#include "stand_in_driver.h"
#include "wait.h"

namespace stickvane::e2e {

// The test session's screen (cmake/wine-session.sh); the tests' expected axis values are worked
// out for it.
inline constexpr int kSessionScreenWidth = 1024;
inline constexpr int kSessionScreenHeight = 768;

class StickvaneWithDriver : public testing::Test {
 protected:
  StickvaneWithDriver();

  void SetUp() override;
  void TearDown() override;
  // What the program is started with after its name.
  virtual std::wstring Arguments() const { return {}; }

  using ReportTest = std::function<bool(const JoystickReport&)>;
  // Waits for a report taken after the ones already looked at that satisfies `wanted`.
  // `last`: that report, or the last one seen when none did.
  bool WaitForReport(const ReportTest& wanted, JoystickReport* last,
                     DWORD timeoutMs = kEventTimeoutMs);
  bool WaitForReport(const ReportTest& wanted, DWORD timeoutMs = kEventTimeoutMs) {
    return WaitForReport(wanted, nullptr, timeoutMs);
  }

  // On a loaded machine the system may give up on a call of the program's hooks (its time
  // limit for low-level hooks), and that event never reaches the program. A person moves or
  // presses again; so does this, a few times (a busy machine under Wine has been seen to let
  // three presses in a row go unheard): `give` gives the input (`attempt` counts from 0), `seen`
  // waits a while for the program to show it saw it, and `end`, when given, takes the input back
  // (releases a key) after each wait. False when it was never seen or the system refused it.
  bool GiveUntilSeen(const std::function<bool(int attempt)>& give,
                     const std::function<bool()>& seen, const std::function<bool()>& end = {});
  static constexpr int kInputTries = 5;
  static constexpr DWORD kInputTryMs = 3000;

  // The counters, and the reports after the ones already looked at.
  DriverLog ReadLog();
  // Waits until the program has sent nothing for a quiet period; the driver's counts then.
  bool WaitUntilSendingStops(DriverLog& quiet);

  StandInDriver driver_;
  ProgramUnderTest program_;
  DesktopInput input_;
  MainWindow window_;
  unsigned firstReport_ = 0;  // the first report of this test's program
  unsigned nextReport_ = 0;
  unsigned requestsBefore_ = 0;  // requests made before this test's program started
};

// The default preset's roll, pitch and yaw with the pointer at a fraction of the session's
// screen: 16384.5 + (fraction - 0.5) * 32767, limited to 1..32767 and truncated, worked out by
// hand.
inline constexpr std::int32_t kAxisAtEighth = 4096;      // 16384.5 - 12287.625 = 4096.875
inline constexpr std::int32_t kAxisAtQuarter = 8192;     // 16384.5 - 8191.75 = 8192.75
inline constexpr std::int32_t kAxisAtCentre = 16384;     // 16384.5
inline constexpr std::int32_t kAxisAtRightEdge = 32736;  // x 1023 of 1024: 32736.0009...

// The window tests' suites go by this name.
using StickvaneWindow = StickvaneWithDriver;

// Packed fields are read by value.
inline std::int32_t AnalogOf(const JoystickReport& report, int axis) {
  return report.Analog[axis];
}
inline int DigitalOf(const JoystickReport& report, int button) {
  return report.Digital[button];
}

}  // namespace stickvane::e2e
