// Assigning keys and mouse buttons to slots through the capture window, and clearing slots.
#include "program_fixture.h"
#include "ui/application.h"

namespace stickvane::test {
namespace {

class CaptureTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
  }

  // Clicks a define button the way a user does: the click's release reaches the hook before
  // the button's handler runs. The events the test queued then arrive during the capture.
  void ClickDefine(int cell) {
    fake::PressMouseButton(vk::kLeftButton);
    fake::ReleaseMouseButton(vk::kLeftButton);
    Form().DefineButton(cell).UserClick();
  }
};

struct CaptureCase {
  const char* what;
  std::function<void()> before;
  std::function<void()> event;
  std::int32_t code;
  const char* caption;
};

TEST_F(CaptureTest, TheNextKeyOrButtonEventEndsTheCapture) {
  const CaptureCase cases[] = {
      {"key", [] {}, [] { fake::PressKey('A'); }, 'A', "(A)"},
      {"Escape does not cancel", [] {}, [] { fake::PressKey(27); }, 27, "(Esc)"},
      {"unnamed key", [] {}, [] { fake::PressKey(20); }, 20, ""},
      {"left button", [] {}, [] { fake::PressMouseButton(1); }, 1, "(Button1)"},
      {"right button", [] {}, [] { fake::PressMouseButton(2); }, 2, "(Button2)"},
      {"middle button", [] {}, [] { fake::PressMouseButton(4); }, 4, "(Button3)"},
      {"release of a key held before", [] { fake::PressKey(vk::kRightControl); },
       [] { fake::ReleaseKey(vk::kRightControl); }, vk::kRightControl, "(RCtrl)"},
  };
  for (const CaptureCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    headless::PostMessage(c.event);
    ClickDefine(5);
    EXPECT_EQ(Form().DefineButton(5).Spacing(), c.code);
    EXPECT_EQ(Form().DefineButton(5).Caption(), c.caption);
    EXPECT_EQ(Form().Engine().Emulation().tables.bindings[1][1], c.code);
    EXPECT_FALSE(ScanKey().Visible());
  }
}

TEST_F(CaptureTest, TheKeyThatEndsACaptureIsNoTapOfTheButtonItIsThenBoundTo) {
  fake::MovePointer(960, 540);
  Ticks(1);
  headless::PostMessage([] {
    fake::PressKey('K');
    fake::ReleaseKey('K');
  });
  ClickDefine(4);  // the first key of joystick button 2
  ASSERT_EQ(Form().DefineButton(4).Spacing(), 'K');
  const std::size_t before = fake::SentReports().size();
  Ticks(2);
  ASSERT_GT(fake::SentReports().size(), before);
  for (std::size_t n = before; n < fake::SentReports().size(); ++n)
    EXPECT_EQ(fake::SentReports()[n].Digital[1], 0) << "report " << n;
}

// The windows drop the input the capture holds (see the backends' tests); it holds only the key
// or button that ended it, until that is up again.
TEST_F(CaptureTest, OnlyTheKeyThatEndedTheCaptureIsHeldUntilItIsUp) {
  ui::Application& application = *ui::Application::Instance();
  bool heldDuringCapture = false;
  headless::PostMessage([&] { heldDuringCapture = application.UserInputHeld(); });
  headless::PostMessage([] { fake::PressKey(' '); });
  ClickDefine(6);
  EXPECT_TRUE(heldDuringCapture);
  EXPECT_EQ(Form().DefineButton(6).Caption(), "(Space)");
  EXPECT_EQ(application.HeldInput(), ' ');
  // A click and another key right after it are the user's next actions, not the capture's.
  EXPECT_FALSE(application.SwallowsButton(ui::UserInput::Press, vk::kLeftButton));
  EXPECT_FALSE(application.SwallowsButton(ui::UserInput::Release, vk::kLeftButton));
  EXPECT_FALSE(application.SwallowsKey(ui::UserInput::Press, 'X'));
  EXPECT_TRUE(application.SwallowsKey(ui::UserInput::Press, ' ')) << "Space's repeat";
  Ticks(3);
  EXPECT_TRUE(application.UserInputHeld()) << "Space is still down";
  fake::ReleaseKey(' ');
  Ticks(1);
  EXPECT_FALSE(application.UserInputHeld());
  EXPECT_FALSE(application.SwallowsKey(ui::UserInput::Press, ' ')) << "Space pressed again";
}

TEST_F(CaptureTest, AReleaseTheHooksNeverHearEndsTheHoldWhenTheSystemSaysUp) {
  ui::Application& application = *ui::Application::Instance();
  const struct {
    const char* what;
    std::function<void()> press;
    std::uint32_t code;
  } cases[] = {
      {"key", [] { fake::PressKey('Z'); }, 'Z'},
      {"button", [] { fake::PressMouseButton(vk::kMiddleButton); }, vk::kMiddleButton},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    headless::PostMessage(c.press);
    ClickDefine(8);
    Ticks(2);
    ASSERT_TRUE(application.UserInputHeld());
    // Released on the secure desktop, or the hook call was dropped: the record says down.
    fake::LoseRelease(c.code);
    Ticks(1);
    EXPECT_FALSE(application.UserInputHeld());
    EXPECT_FALSE(application.SwallowsKey(ui::UserInput::Press, 'Z'));
    EXPECT_FALSE(application.SwallowsButton(ui::UserInput::Press, vk::kMiddleButton));
  }
}

TEST_F(CaptureTest, AKeyThatAWindowGetsBeforeTheHooksIsTheCapturesAlone) {
  // As with an input source reading its own connection: the window's press comes first, and
  // asking the hooks then brings theirs.
  ui::Application& application = *ui::Application::Instance();
  bool swallowed = false;
  bool clickSwallowed = true;
  headless::PostMessage([&] {
    fake::DeliverAtCatchUp([] { fake::PressKey('Q'); });
    swallowed = application.SwallowsKey(ui::UserInput::Press, 'Q');
    clickSwallowed = application.SwallowsButton(ui::UserInput::Press, vk::kLeftButton);
  });
  Form().DefineButton(9).UserClick();
  EXPECT_TRUE(swallowed);
  EXPECT_FALSE(clickSwallowed) << "the click after it reached its window";
  EXPECT_EQ(Form().DefineButton(9).Spacing(), 'Q');
}

TEST_F(CaptureTest, MovesAndTheWheelDoNotEndItWhileTicksGoOn) {
  ShowTestPage();
  bool shownDuringCapture = false;
  headless::PostMessage([] { fake::MovePointer(40, 50); });
  headless::PostMessage([] { fake::RollWheel(120); });
  headless::PostMessage([this, &shownDuringCapture] {
    shownDuringCapture = ScanKey().Visible();
    Ticks(2);
  });
  headless::PostMessage([] { fake::PressKey('K'); });
  ClickDefine(44);
  EXPECT_TRUE(shownDuringCapture);
  EXPECT_EQ(Form().DefineButton(44).Caption(), "(K)");
  EXPECT_EQ(Form().Engine().Emulation().tables.bindings[kRowDisable][0], 'K');
  // The ticks inside the wait refreshed the test page with the moved pointer.
  EXPECT_EQ(Control<ui::StringGrid>("sgrdMouseTest").Cell(1, 0), "40");
}

TEST_F(CaptureTest, TheStartingClickStillOnItsWayDoesNotEndIt) {
  // The click's press and release have not reached the hooks when its handler runs, as with an
  // input source reading its own connection; a tick inside the wait then catches up.
  fake::DeliverAtCatchUp([] { fake::PressMouseButton(vk::kLeftButton); });
  fake::DeliverAtCatchUp([] { fake::ReleaseMouseButton(vk::kLeftButton); });
  headless::PostMessage([this] { Ticks(1); });
  headless::PostMessage([] { fake::PressKey('Q'); });
  Form().DefineButton(3).UserClick();
  EXPECT_EQ(Form().DefineButton(3).Spacing(), 'Q');
  EXPECT_EQ(Form().DefineButton(3).Caption(), "(Q)");
}

TEST_F(CaptureTest, CaptureWindowIsCentredOverTheMainWindowOnce) {
  headless::PostMessage([] { fake::PressKey('A'); });
  ClickDefine(0);
  const int left = ScanKey().Left();
  const int top = ScanKey().Top();
  EXPECT_GT(left, 0);
  EXPECT_GT(top, 0);
  Form().SetLeft(300);
  headless::PostMessage([] { fake::PressKey('B'); });
  ClickDefine(1);
  EXPECT_EQ(ScanKey().Left(), left);
  EXPECT_EQ(ScanKey().Top(), top);
}

TEST_F(CaptureTest, ClosingTheProgramEndsAWaitingCaptureWithoutAssigning) {
  headless::PostMessage([] { ui::Application::Instance()->Terminate(); });
  ClickDefine(2);
  EXPECT_EQ(Form().DefineButton(2).Spacing(), 0);
  EXPECT_EQ(Form().DefineButton(2).Caption(), "<not defined>");
}

TEST_F(CaptureTest, ClearButtonsUnbindTheirSlotAndRecompile) {
  // Default: slot 0 of the first chord holds left Ctrl; it is cleared by "SpeedButton2".
  ASSERT_EQ(Form().Engine().Emulation().tables.bindings[kRowDisable][0], vk::kLeftControl);
  Control<ui::SpeedButton>("SpeedButton2").UserClick();
  EXPECT_EQ(Form().DefineButton(44).Spacing(), 0);
  EXPECT_EQ(Form().DefineButton(44).Caption(), "<not defined>");
  EXPECT_EQ(Form().Engine().Emulation().tables.bindings[kRowDisable][0], 0);
  // The same key in two slots acts in both; clearing one leaves the other.
  headless::PostMessage([] { fake::PressMouseButton(4); });
  ClickDefine(4);
  Form().ClearButton(0).UserClick();
  EXPECT_EQ(Form().Engine().Emulation().tables.bindings[0][0], 0);
  EXPECT_EQ(Form().Engine().Emulation().tables.bindings[1][0], 4);
}

}  // namespace
}  // namespace stickvane::test
