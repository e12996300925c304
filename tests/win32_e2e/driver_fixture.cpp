#include "driver_fixture.h"

namespace stickvane::e2e {

StickvaneWithDriver::StickvaneWithDriver() : driver_(TestFolder() + L"vextor_stand_in.sys") {}

void StickvaneWithDriver::SetUp() {
  ASSERT_EQ(ScreenWidth(), kSessionScreenWidth) << "not the test session's screen";
  ASSERT_EQ(ScreenHeight(), kSessionScreenHeight) << "not the test session's screen";
  // A pointer an earlier test left held would stay where it was held, whatever this one does.
  ASSERT_TRUE(FreePointer()) << "the pointer is held where an earlier test confined it";
  // Before the program starts: Wine hands a warp to Raw Input as motion, which would move a held
  // stick.
  ASSERT_TRUE(CentrePointer()) << "the pointer cannot be put in the middle";
  ASSERT_TRUE(driver_.Start()) << driver_.Error();
  DriverLog log;
  ASSERT_TRUE(driver_.ReadLog(0, log)) << driver_.Error();
  firstReport_ = nextReport_ = log.taken;
  requestsBefore_ = log.requests;

  ASSERT_TRUE(program_.Launch(TestFolder() + L"Stickvane.exe", TestFolder(), Arguments()))
      << program_.Error();
  const HWND handle = WaitForMainWindow(program_);
  ASSERT_NE(handle, nullptr) << "no main window";
  window_ = MainWindow(handle);
  ASSERT_TRUE(WaitForReport([](const JoystickReport&) { return true; }))
      << "no report reached the driver";
  ASSERT_TRUE(program_.MessageBoxes(kWarningCaption).empty())
      << "a warning although the driver runs";
}

void StickvaneWithDriver::TearDown() {
  input_.ReleaseAll();
  // Leave the desktop as it was for the next test, even if this one failed: a dialog left open
  // keeps the exit button from taking the click, and the driver stops only once no program
  // holds its device open.
  if (!program_.HasExited() && !ExitByExitButton(program_)) program_.Terminate();
  EXPECT_TRUE(driver_.Stop()) << driver_.Error();
}

bool StickvaneWithDriver::WaitForReport(const ReportTest& wanted, JoystickReport* last,
                                        DWORD timeoutMs) {
  return WaitUntil(
      [&] {
        DriverLog log;
        if (!driver_.ReadLog(nextReport_, log)) return false;
        for (const JoystickReport& report : log.reports) {
          ++nextReport_;
          if (last != nullptr) *last = report;
          if (wanted(report)) return true;
        }
        return false;
      },
      timeoutMs);
}

bool StickvaneWithDriver::GiveUntilSeen(const std::function<bool(int attempt)>& give,
                                        const std::function<bool()>& seen,
                                        const std::function<bool()>& end) {
  for (int attempt = 0; attempt < kInputTries; ++attempt) {
    if (!give(attempt)) {
      ADD_FAILURE() << "the system refused the input: error " << GetLastError();
      return false;
    }
    const bool shown = seen();
    if (end && !end()) {
      ADD_FAILURE() << "the system refused to take the input back: error " << GetLastError();
      return false;
    }
    if (shown) return true;
  }
  return false;
}

DriverLog StickvaneWithDriver::ReadLog() {
  DriverLog log;
  EXPECT_TRUE(driver_.ReadLog(nextReport_, log)) << driver_.Error();
  return log;
}

bool StickvaneWithDriver::WaitUntilSendingStops(DriverLog& quiet) {
  return WaitUntil(
      [&] {
        const unsigned before = ReadLog().requests;
        Sleep(kQuietPeriodMs);
        quiet = ReadLog();
        return quiet.requests == before;
      },
      kEventTimeoutMs);
}

}  // namespace stickvane::e2e
