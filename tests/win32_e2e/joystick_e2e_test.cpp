// Stickvane.exe with the stand-in joystick driver running: desktop input injected with
// SendInput travels through the real hooks and the program's tick into reports the driver
// records, and a failing driver gets exactly one warning.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "driver_fixture.h"

namespace stickvane::e2e {
namespace {

enum Axis { kRoll = 0, kPitch = 1, kThrottle = 2, kYaw = 3 };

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
  // its end. Each axis is 16384.5 + (x / 1024 - 0.5) * 32767 (pitch: y / 768), limited to
  // 1..32767 and truncated.
  struct Target {
    POINT at;
    std::int32_t sideways;
    std::int32_t forward;
  };
  const Target targets[] = {
      {{0, 192}, 1, kAxisAtQuarter},           // 16384.5 - 16383.5 = 1
      {{1023, 767}, kAxisAtRightEdge, 32725},  // 767 / 768: 32725.33...
      {{512, 0}, kAxisAtCentre, 1},
      {{256, 384}, kAxisAtQuarter, kAxisAtCentre},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(testing::Message() << "pointer to " << target.at.x << "," << target.at.y);
    const std::int32_t sideways = target.sideways;
    const std::int32_t forward = target.forward;
    const auto followed = [&](const JoystickReport& r) {
      return AnalogOf(r, kRoll) == sideways && AnalogOf(r, kYaw) == sideways &&
             AnalogOf(r, kPitch) == forward;
    };
    // Something else (Wine's own desktop) may move the pointer after the test put it there. A
    // pointer moved away is put where it belongs again, as a person would; a stick that does not
    // follow a pointer that stayed put is the program's fault.
    JoystickReport report{};
    bool seen = false;
    for (int attempt = 0; attempt < kInputTries && !seen; ++attempt) {
      ASSERT_TRUE(input_.MoveTo(target.at.x, target.at.y));
      if (!WaitForPointerAt(target.at.x, target.at.y)) continue;
      seen = WaitForReport(followed, &report, kInputTryMs);
      const POINT at = CursorPosition();
      if (!seen && at.x == target.at.x && at.y == target.at.y) {
        seen = WaitForReport(followed, &report);
        break;
      }
    }
    EXPECT_TRUE(seen) << "last report: roll " << AnalogOf(report, kRoll) << ", pitch "
                      << AnalogOf(report, kPitch) << ", yaw " << AnalogOf(report, kYaw)
                      << "; expected " << sideways << ", " << forward << ", " << sideways
                      << "; the pointer at " << CursorPosition().x << "," << CursorPosition().y;
    EXPECT_EQ(AnalogOf(report, kThrottle), 1);
  }

  // Ten notches span the wheel's range; one forward from the bottom, then past the bottom.
  struct Notches {
    int count;
    std::int32_t throttle;
  };
  // One notch up from the bottom of ten: 16384.5 + (0.9 - 0.5) * 32767 = 29491.3.
  const Notches wheel[] = {{1, 29491}, {-3, 32767}};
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
    return AnalogOf(r, kRoll) == kAxisAtQuarter;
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
        [&](const JoystickReport& r) { return AnalogOf(r, kRoll) == kAxisAtEighth; }));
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
// The steps share the dialog, the place the pointer is paused at and the reports around the
// pause.
class StickvaneWithPauseKey : public StickvaneWithDriver {
 protected:
  // The dialog is modal: the main window must take no input while it is up.
  void OpenTheResponseDialog() {
    ASSERT_TRUE(ClickCentre(input_, window_.BottomButton("&Response...")));
    ASSERT_TRUE(WaitUntil(
        [&] {
          dialog_ = FindWindowA("StickvaneForm", "Response");
          return dialog_ != nullptr && IsWindowVisible(dialog_);
        },
        kEventTimeoutMs));
    EXPECT_FALSE(IsWindowEnabled(window_.Handle()))
        << "the main window takes input under the dialog";
  }

  // Esc cancels the dialog, as in any dialog; opened again, it goes on.
  void CancelItWithEscAndOpenItAgain() {
    ASSERT_TRUE(input_.PressKey(VK_ESCAPE));
    ASSERT_TRUE(input_.ReleaseKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog_); }, kEventTimeoutMs))
        << "Esc kept the dialog";
    ASSERT_TRUE(
        WaitUntil([&] { return IsWindowEnabled(window_.Handle()) != FALSE; }, kEventTimeoutMs));
    ASSERT_TRUE(ClickCentre(input_, window_.BottomButton("&Response...")));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(dialog_) != FALSE; }, kEventTimeoutMs));
  }

  // Pause goes to the empty slot the way a user puts it there, by pressing it in the capture
  // window; OK keeps it.
  void AssignPauseToTheEmptySlot() {
    const MainWindow dialogWindow(dialog_);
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
    // Only the captured key is held: the click right after it reaches OK.
    ASSERT_TRUE(ClickCentre(input_, dialogWindow.BottomButton("OK")));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog_); }, kEventTimeoutMs));
    // Enabled before the dialog went, the main window is handed the activation; otherwise no
    // window of the program is active and the next click on it only activates it.
    EXPECT_TRUE(
        WaitUntil([&] { return GetForegroundWindow() == window_.Handle(); }, kEventTimeoutMs))
        << "the main window is not active after the dialog";
  }

  // A place the joystick shows plainly, so that where it parks and where it resumes can be told
  // from it.
  void PointAtAQuarter() {
    width_ = ScreenWidth();
    const int height = ScreenHeight();
    before_ = {width_ / 4, height / 2};
    ASSERT_TRUE(GiveUntilSeen(
        [&](int attempt) { return attempt == 0 ? input_.MoveTo(before_.x, before_.y) : Nudge(); },
        [&] {
          return WaitForReport(
              [](const JoystickReport& r) { return AnalogOf(r, kRoll) == kAxisAtQuarter; }, &live_,
              kInputTryMs);
        }))
        << "roll " << AnalogOf(live_, kRoll);
  }

  // The first press parks the stick at the centre, the throttle left where it was. One tap, one
  // turn: a tap given again would hide a lost one.
  void PressPauseToPark() {
    // The last report before the park is where the stick must resume.
    JoystickReport parked{};
    atPause_ = live_;
    ASSERT_TRUE(input_.TapKey(VK_PAUSE));
    ASSERT_TRUE(WaitForReport(
        [&](const JoystickReport& r) {
          if (AnalogOf(r, kRoll) == 16384 && AnalogOf(r, kPitch) == 16384 &&
              AnalogOf(r, kYaw) == 16384) {
            return true;
          }
          atPause_ = r;
          return false;
        },
        &parked))
        << "roll " << AnalogOf(parked, kRoll) << ", pitch " << AnalogOf(parked, kPitch);
    EXPECT_EQ(AnalogOf(parked, kThrottle), AnalogOf(live_, kThrottle));
  }

  // The pointer is the user's now: it goes where it is moved, and nothing is sent.
  void MoveThePointerWhilePaused() {
    ASSERT_TRUE(input_.MoveTo(width_ - 10, 10));
    EXPECT_TRUE(WaitForPointerAt(width_ - 10, 10));
    Sleep(kQuietPeriodMs);
    EXPECT_TRUE(ReadLog().reports.empty()) << "reports were sent while paused";
  }

  // Reports flowing again show that the press was taken. The pointer is read while the
  // program's move is fresh (see above), during the press. A tap with no time between press and
  // release: every press counts, however short, and one tap is one turn.
  void PressPauseToResume() {
    bool pointerBack = false;
    JoystickReport resumedReport{};
    ASSERT_TRUE(input_.TapKey(VK_PAUSE));
    const bool resumed = WaitUntil(
        [&] {
          const bool reported =
              WaitForReport([](const JoystickReport&) { return true; }, &resumedReport, 0);
          pointerBack = pointerBack || WaitForPointerAt(before_.x, before_.y, 0);
          return reported;
        },
        kEventTimeoutMs);
    ASSERT_TRUE(resumed) << "nothing was sent after the second press";
    EXPECT_EQ(AnalogOf(resumedReport, kRoll), AnalogOf(atPause_, kRoll))
        << "the stick does not resume where it was";
    EXPECT_EQ(AnalogOf(resumedReport, kPitch), AnalogOf(atPause_, kPitch))
        << "the stick does not resume where it was";
    // Wine now and then puts the pointer back where the X server has it, on its own; where it
    // did so before the pause, the paused place is known only from the reports above.
    if (AnalogOf(atPause_, kRoll) == kAxisAtQuarter &&
        AnalogOf(atPause_, kPitch) == kAxisAtCentre) {
      EXPECT_TRUE(pointerBack) << "the pointer is at " << CursorPosition().x << ","
                               << CursorPosition().y;
    }
  }

  // A move to where the pointer already is would be no move: a second try comes from beside it.
  bool Nudge() {
    return input_.MoveTo(before_.x + 1, before_.y) && input_.MoveTo(before_.x, before_.y);
  }

  void RunTheSteps() {
    // Each step goes on from where the one before left the program; a step that failed ends it.
    using Step = void (StickvaneWithPauseKey::*)();
    for (const Step step :
         {&StickvaneWithPauseKey::OpenTheResponseDialog,
          &StickvaneWithPauseKey::CancelItWithEscAndOpenItAgain,
          &StickvaneWithPauseKey::AssignPauseToTheEmptySlot,
          &StickvaneWithPauseKey::PointAtAQuarter, &StickvaneWithPauseKey::PressPauseToPark,
          &StickvaneWithPauseKey::MoveThePointerWhilePaused,
          &StickvaneWithPauseKey::PressPauseToResume}) {
      (this->*step)();
      if (HasFatalFailure()) return;
    }
  }

  HWND dialog_ = nullptr;
  int width_ = 0;
  POINT before_{};
  JoystickReport live_{};
  JoystickReport atPause_{};
};

TEST_F(StickvaneWithPauseKey, ThePauseKeyParksTheJoystickAndGivesThePointerBack) {
  RunTheSteps();
  if (HasFatalFailure()) return;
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
