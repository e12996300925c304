// Stickvane.exe with the stand-in joystick driver running: desktop input injected with
// SendInput travels through the real hooks and the program's tick into reports the driver
// records, and a failing driver gets exactly one warning.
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
namespace {

// Packed fields are read by value.
std::int32_t AnalogOf(const JoystickReport& report, int axis) {
  return report.Analog[axis];
}
int DigitalOf(const JoystickReport& report, int button) {
  return report.Digital[button];
}

// An axis driven by one source at 100 % under a condition that holds, as the default preset's
// axes are: the sum starts at 16384.5 and is truncated after limiting to 1..32767.
std::int32_t AxisFor(double source) {
  double sum = 16384.5 + (source - 0.5) * 1.0 * 1.0 * 32767;
  if (!(sum >= 1.0)) sum = 1.0;
  if (sum > 32767.0) sum = 32767.0;
  return static_cast<std::int32_t>(sum);
}

enum Axis { kRoll = 0, kPitch = 1, kThrottle = 2, kYaw = 3 };

class StickvaneWithDriver : public ::testing::Test {
 protected:
  StickvaneWithDriver() : driver_(TestFolder() + L"vextor_stand_in.sys") {}

  void SetUp() override {
    ASSERT_TRUE(driver_.Start()) << driver_.Error();
    DriverLog log;
    ASSERT_TRUE(driver_.ReadLog(0, log)) << driver_.Error();
    firstReport_ = nextReport_ = log.taken;
    requestsBefore_ = log.requests;

    ASSERT_TRUE(program_.Launch(TestFolder() + L"Stickvane.exe", TestFolder())) << program_.Error();
    ASSERT_NE(WaitForMainWindow(program_), nullptr) << "no main window";
    ASSERT_TRUE(WaitForReport([](const JoystickReport&) { return true; }))
        << "no report reached the driver";
    ASSERT_TRUE(program_.MessageBoxes(kWarningCaption).empty())
        << "a warning although the driver runs";
  }

  void TearDown() override {
    input_.ReleaseAll();
    if (!program_.HasExited()) {
      // Leave the desktop as it was for the next test, even if this one failed; the driver
      // stops only once no program holds its device open.
      if (!ExitByExitButton(program_)) program_.Terminate();
    }
    EXPECT_TRUE(driver_.Stop()) << driver_.Error();
  }

  // Waits for a report taken after the ones already looked at that satisfies `wanted`.
  // `last`: that report, or the last one seen when none did.
  template <typename Predicate>
  bool WaitForReport(Predicate wanted, JoystickReport* last = nullptr) {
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
        kEventTimeoutMs);
  }

  DriverLog ReadLog() {
    DriverLog log;
    EXPECT_TRUE(driver_.ReadLog(nextReport_, log)) << driver_.Error();
    return log;
  }

  // Waits until the program has sent nothing for a quiet period; the driver's counts then.
  bool WaitUntilSendingStops(DriverLog& quiet) {
    return WaitUntil(
        [&] {
          const unsigned before = ReadLog().requests;
          Sleep(kQuietPeriodMs);
          quiet = ReadLog();
          return quiet.requests == before;
        },
        kEventTimeoutMs);
  }

  StandInDriver driver_;
  ProgramUnderTest program_;
  DesktopInput input_;
  unsigned firstReport_ = 0;
  unsigned nextReport_ = 0;
  unsigned requestsBefore_ = 0;
};

TEST_F(StickvaneWithDriver, ReportsFollowThePointerTheWheelAndTheMiddleButton) {
  DriverLog first;
  ASSERT_TRUE(driver_.ReadLog(firstReport_, first)) << driver_.Error();
  ASSERT_FALSE(first.reports.empty());
  const JoystickReport& header = first.reports.front();
  EXPECT_EQ(header.Signature, 0x53544143u);
  EXPECT_EQ(header.NumAnalog, 8);
  EXPECT_EQ(header.NumDigital, 16);
  for (int i = 4; i < 8; ++i) EXPECT_EQ(AnalogOf(header, i), 0) << "analog entry " << i;
  for (int i = 8; i < 16; ++i) EXPECT_EQ(DigitalOf(header, i), 0) << "digital entry " << i;

  // Mouse X drives roll and yaw, mouse Y pitch; the wheel has not moved, so throttle rests at
  // its end.
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  const POINT targets[] = {
      {0, height / 4}, {width - 1, height - 1}, {width / 2, 0}, {width / 4, height / 2}};
  for (const POINT& target : targets) {
    SCOPED_TRACE(testing::Message() << "pointer to " << target.x << "," << target.y);
    ASSERT_TRUE(input_.MoveTo(target.x, target.y));
    ASSERT_TRUE(WaitForPointerAt(target.x, target.y));
    const std::int32_t sideways = AxisFor(static_cast<double>(target.x) / width);
    const std::int32_t forward = AxisFor(static_cast<double>(target.y) / height);
    JoystickReport report{};
    EXPECT_TRUE(WaitForReport(
        [&](const JoystickReport& r) {
          return AnalogOf(r, kRoll) == sideways && AnalogOf(r, kYaw) == sideways &&
                 AnalogOf(r, kPitch) == forward;
        },
        &report))
        << "last report: roll " << AnalogOf(report, kRoll) << ", pitch " << AnalogOf(report, kPitch)
        << ", yaw " << AnalogOf(report, kYaw) << "; expected " << sideways << ", " << forward
        << ", " << sideways;
    EXPECT_EQ(AnalogOf(report, kThrottle), 1);
    if (target.x == 0) {
      EXPECT_EQ(sideways, 1);
    }
  }

  // Ten notches span the wheel's range; one forward from the bottom, then past the bottom.
  struct Notches {
    int count;
    std::int32_t throttle;
  };
  const Notches wheel[] = {{1, AxisFor(0.9)}, {-3, 32767}};
  for (const Notches& step : wheel) {
    SCOPED_TRACE(testing::Message() << step.count << " notches");
    ASSERT_TRUE(input_.Wheel(step.count));
    EXPECT_TRUE(WaitForReport(
        [&](const JoystickReport& r) { return AnalogOf(r, kThrottle) == step.throttle; }));
  }

  // The middle button is joystick button 1, and no other.
  ASSERT_TRUE(input_.PressMiddle());
  JoystickReport pressed{};
  EXPECT_TRUE(
      WaitForReport([](const JoystickReport& r) { return DigitalOf(r, 0) == 1; }, &pressed));
  for (int i = 1; i < 16; ++i) EXPECT_EQ(DigitalOf(pressed, i), 0) << "button " << i + 1;
  ASSERT_TRUE(input_.ReleaseMiddle());
  EXPECT_TRUE(WaitForReport([](const JoystickReport& r) { return DigitalOf(r, 0) == 0; }));

  EXPECT_TRUE(ExitByExitButton(program_));
}

TEST_F(StickvaneWithDriver, LeftCtrlWithLeftShiftFreezesTheJoystick) {
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  ASSERT_TRUE(input_.MoveTo(width / 2, height / 2));
  ASSERT_TRUE(WaitForReport([](const JoystickReport& r) { return AnalogOf(r, kRoll) == 16384; }));

  // Half the chord disables nothing.
  ASSERT_TRUE(input_.PressKey(VK_LCONTROL));
  ASSERT_TRUE(input_.MoveTo(width / 4, height / 2));
  ASSERT_TRUE(WaitForReport([&](const JoystickReport& r) {
    return AnalogOf(r, kRoll) == AxisFor(0.25);
  })) << "left Ctrl alone stopped the reports";

  ASSERT_TRUE(input_.PressKey(VK_LSHIFT));
  DriverLog quiet;
  ASSERT_TRUE(WaitUntilSendingStops(quiet)) << "the reports went on with the chord held";
  ASSERT_TRUE(input_.MoveTo(0, height / 2));
  Sleep(kQuietPeriodMs);
  const DriverLog held = ReadLog();
  EXPECT_EQ(held.requests, quiet.requests) << "requests were made while the chord was held";

  // Released, the next tick computes afresh from where the pointer now is.
  ASSERT_TRUE(input_.ReleaseKey(VK_LSHIFT));
  nextReport_ = held.taken;
  EXPECT_TRUE(WaitForReport(
      [](const JoystickReport& r) { return AnalogOf(r, kRoll) == 1 && AnalogOf(r, kYaw) == 1; }));
  ASSERT_TRUE(input_.ReleaseKey(VK_LCONTROL));
  EXPECT_TRUE(ExitByExitButton(program_));
}

TEST_F(StickvaneWithDriver, EitherAltKeyCentresThePointer) {
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  for (const WORD alt : {VK_LMENU, VK_RMENU}) {
    SCOPED_TRACE(alt == VK_LMENU ? "left Alt" : "right Alt");
    ASSERT_TRUE(input_.MoveTo(width / 8, height / 8));
    ASSERT_TRUE(WaitForReport(
        [&](const JoystickReport& r) { return AnalogOf(r, kRoll) == AxisFor(0.125); }));
    ASSERT_TRUE(input_.PressKey(alt));
    EXPECT_TRUE(WaitForPointerAt(width / 2, height / 2))
        << "the pointer is at " << CursorPosition().x << "," << CursorPosition().y;
    EXPECT_TRUE(WaitForReport([](const JoystickReport& r) {
      return AnalogOf(r, kRoll) == 16384 && AnalogOf(r, kPitch) == 16384 &&
             AnalogOf(r, kYaw) == 16384;
    }));
    ASSERT_TRUE(input_.ReleaseKey(alt));
  }
  EXPECT_TRUE(ExitByExitButton(program_));
}

// Pause assigned through the response dialog's slot and the capture window; one press parks the
// joystick and frees the pointer, the next puts the pointer back and resumes.
// Wine reads the pointer from the X server once its own record has rested for 100 ms, and the X
// pointer follows injected moves only now and then: so the pointer is read while the move is
// fresh, right after it was made.
TEST_F(StickvaneWithDriver, ThePauseKeyParksTheJoystickAndGivesThePointerBack) {
  const MainWindow window(WaitForMainWindow(program_));
  ASSERT_TRUE(ClickCentre(input_, window.BottomButton("&Response...")));
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        dialog = FindWindowA("StickvaneForm", "Response");
        return dialog != nullptr && IsWindowVisible(dialog);
      },
      kEventTimeoutMs));
  EXPECT_FALSE(IsWindowEnabled(window.Handle())) << "the main window takes input under the dialog";
  const MainWindow dialogWindow(dialog);
  ASSERT_TRUE(ClickCentre(input_, dialogWindow.BottomButton("(none)")));
  ASSERT_TRUE(WaitUntil(
      [] {
        const HWND capture = FindWindowA("StickvaneForm", "Assign joystick button...");
        return capture != nullptr && IsWindowVisible(capture);
      },
      kEventTimeoutMs));
  ASSERT_TRUE(input_.PressKey(VK_PAUSE));
  ASSERT_TRUE(input_.ReleaseKey(VK_PAUSE));
  ASSERT_TRUE(
      WaitUntil([&] { return dialogWindow.BottomButton("(19)") != nullptr; }, kEventTimeoutMs))
      << "the slot does not show the captured key";
  Sleep(300);  // the capture window's hiding has given the dialog back its activation
  ASSERT_TRUE(ClickCentre(input_, dialogWindow.BottomButton("OK")));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }, kEventTimeoutMs));
  // Enabled before the dialog went, the main window is handed the activation; otherwise no
  // window of the program is active and the next click on it only activates it.
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window.Handle(); }, kEventTimeoutMs))
      << "the main window is not active after the dialog";

  const int width = ScreenWidth();
  const int height = ScreenHeight();
  const POINT before{width / 4, height / 2};
  ASSERT_TRUE(input_.MoveTo(before.x, before.y));
  JoystickReport live{};
  ASSERT_TRUE(WaitForReport(
      [](const JoystickReport& r) { return AnalogOf(r, kRoll) == AxisFor(0.25); }, &live))
      << "roll " << AnalogOf(live, kRoll);

  ASSERT_TRUE(input_.PressKey(VK_PAUSE));
  JoystickReport parked{};
  ASSERT_TRUE(WaitForReport(
      [](const JoystickReport& r) {
        return AnalogOf(r, kRoll) == 16384 && AnalogOf(r, kPitch) == 16384 &&
               AnalogOf(r, kYaw) == 16384;
      },
      &parked))
      << "roll " << AnalogOf(parked, kRoll) << ", pitch " << AnalogOf(parked, kPitch);
  EXPECT_EQ(AnalogOf(parked, kThrottle), AnalogOf(live, kThrottle));
  ASSERT_TRUE(input_.ReleaseKey(VK_PAUSE));

  // The pointer is the user's now: it goes where it is moved, and nothing is sent.
  ASSERT_TRUE(input_.MoveTo(width - 10, 10));
  EXPECT_TRUE(WaitForPointerAt(width - 10, 10));
  Sleep(kQuietPeriodMs);
  EXPECT_TRUE(ReadLog().reports.empty()) << "reports were sent while paused";

  ASSERT_TRUE(input_.PressKey(VK_PAUSE));
  EXPECT_TRUE(WaitForPointerAt(before.x, before.y))
      << "the pointer is at " << CursorPosition().x << "," << CursorPosition().y;
  JoystickReport resumed{};
  EXPECT_TRUE(WaitForReport(
      [](const JoystickReport& r) { return AnalogOf(r, kRoll) == AxisFor(0.25); }, &resumed))
      << "roll " << AnalogOf(resumed, kRoll);
  ASSERT_TRUE(input_.ReleaseKey(VK_PAUSE));
  EXPECT_TRUE(ExitByExitButton(program_));
}

TEST_F(StickvaneWithDriver, AFailedSendWarnsOnceAndEndsTheSending) {
  unsigned failing = 0;
  ASSERT_TRUE(driver_.FailRequest(1, failing)) << driver_.Error();
  ASSERT_TRUE(AnswerOnlyWarning(program_,
                                "Joystick error.\nPlease install joystick and restart "
                                "Qorvix.\nMeanwhile Qorvix continues without joystick."));
  // Nothing was sent after the failed request, not even by the ticks that ran while the
  // warning was up.
  const DriverLog failed = ReadLog();
  EXPECT_EQ(failed.requests, failing) << "requests were made after the failed one";
  EXPECT_EQ(failed.requests - failed.taken, requestsBefore_ - firstReport_ + 1)
      << "more than the chosen request failed";

  EXPECT_TRUE(NoFurtherWarning(program_));
  EXPECT_EQ(ReadLog().requests, failing) << "requests were made after the warning";

  // The program runs on without the joystick: re-centring still works.
  ASSERT_TRUE(input_.MoveTo(ScreenWidth() / 8, ScreenHeight() / 8));
  ASSERT_TRUE(input_.PressKey(VK_LMENU));
  EXPECT_TRUE(WaitForPointerAt(ScreenWidth() / 2, ScreenHeight() / 2));
  ASSERT_TRUE(input_.ReleaseKey(VK_LMENU));
  EXPECT_TRUE(ExitByExitButton(program_));
}

}  // namespace
}  // namespace stickvane::e2e
