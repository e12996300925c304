// Start-up, its failures, and shutdown.
#include <algorithm>

#include "app/program.h"
#include "program_fixture.h"

namespace stickvane::test {
namespace {

using Calls = std::vector<std::string>;

TEST_F(ProgramTest, StartsInOrderAndOpensOnTheAboutPageAtTheTopLeft) {
  Start();
  EXPECT_EQ(fake::Calls(),
            (Calls{"load /opt/stickvane/bin/libHook.so", "find HookMouse", "install mouse hook",
                   "find HookKeyboard", "install keyboard hook", "find GetInputStatus",
                   "open joystick"}));
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(Form().Left(), 0);
  EXPECT_EQ(Form().Top(), 0);
  EXPECT_EQ(Control<ui::PageControl>("pgxMain").ActivePage()->Name(), "tabAbout");
  EXPECT_TRUE(Form().Engine().Timer().Running());
  EXPECT_EQ(Form().Engine().Status(), GetInputStatus());
  EXPECT_EQ(Value(Status().WheelSteps), 10);  // the default preset was compiled
  EXPECT_EQ(Control<ui::StringGrid>("sgrdMouseTest").Cell(0, 18), "Last Key Code");
  EXPECT_EQ(Control<ui::StringGrid>("sgrdJoyTest").Cell(0, 11), "Joy Button 8");
  EXPECT_EQ(Control<ui::Memo>("memCentering").Lines().size(), 2u);
  // The joystick header is filled; the values wait for the first tick.
  EXPECT_EQ(Value(Form().Engine().Channel().Report().Signature), 0x53544143u);
  EXPECT_EQ(Value(Form().Engine().Channel().Report().Analog[0]), 0);
}

TEST_F(EntryPointTest, MissingLibraryGivesOneMessageAndEndsWithoutATick) {
  fake::SetLibraryMissing(true);
  EXPECT_EQ(RunProgram(), 1) << "a failed start-up ends with a status that says so";
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const auto& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.text, "Cannot load libHook.so\nProgram is closing");
  EXPECT_EQ(box.caption, "Warning!");
  EXPECT_EQ(box.icon, ui::MessageIcon::Warning);
  EXPECT_EQ(fake::Calls(), Calls{"load /opt/stickvane/bin/libHook.so"});
  EXPECT_EQ(headless::Now(), 0);  // no time passed: the loop never ran a tick
}

TEST_F(EntryPointTest, LibraryWithoutAnExportGivesOneMessageAndUndoesItsHooks) {
  for (const char* missing : {"GetInputStatus", "HookMouse", "HookKeyboard"}) {
    SCOPED_TRACE(missing);
    ResetSystem();
    fake::SetMissingExport(missing);
    EXPECT_EQ(RunProgram(), 1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Wrong libHook.so\nProgram is closing."});
    const Calls& calls = fake::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "open joystick"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "send report"), 0);
    // Whatever was installed is removed again, and the library released last.
    const auto installs = std::count_if(
        calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("install"); });
    const auto removals = std::count_if(
        calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("remove"); });
    EXPECT_EQ(installs, 2 - (std::string(missing) != "GetInputStatus" ? 1 : 0));
    EXPECT_EQ(removals, installs);
    EXPECT_EQ(calls.back(), "free libHook.so");
    EXPECT_FALSE(fake::MouseHookInstalled());
    EXPECT_FALSE(fake::KeyboardHookInstalled());
  }
}

TEST_F(ProgramTest, WithoutJoystickWarnsOnceAndKeepsWorking) {
  fake::SetJoystickOpenFails(true);
  Start();
  ShowTestPage();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Cannot access joystick.\nProgram would not control joystick."});
  fake::MovePointer(100, 200);
  fake::PressKey(vk::kLeftAlt);
  Ticks(3);
  EXPECT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(fake::SendRequests(), 0);
  // Re-centring and the test page go on; the joystick half shows the untouched report.
  EXPECT_EQ(fake::PointerX(), 960);
  EXPECT_EQ(fake::PointerY(), 540);
  auto& joy = Control<ui::StringGrid>("sgrdJoyTest");
  for (int row = 0; row < 4; ++row) EXPECT_EQ(joy.Cell(1, row), "0");
  EXPECT_EQ(joy.Cell(1, 4), "");
  EXPECT_EQ(Control<ui::StringGrid>("sgrdMouseTest").Cell(1, 0), "960");
  EXPECT_EQ(Control<ui::Shape>("shpJoy").Left(), 0);
  EXPECT_EQ(Control<ui::Shape>("shpThrottle").Height(), 196);
  EXPECT_EQ(Control<ui::Shape>("shpYaw").Width(), 0);
}

TEST_F(ProgramTest, UnreadableMouseIsToldOnceBeforeTheJoystickAndTheProgramRunsOn) {
  const std::string notice =
      "Cannot read the mouse: /dev/input/event3: Permission denied. Add your user to the input "
      "group.";
  fake::SetInputNotice(notice);
  fake::SetJoystickOpenFails(true);
  Start();
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{
                notice, "Cannot access joystick.\nProgram would not control joystick."}));
  EXPECT_TRUE(Form().Engine().Timer().Running());
  fake::MovePointer(100, 200);
  fake::PressKey(vk::kLeftAlt);
  Ticks(3);
  EXPECT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_EQ(fake::PointerX(), 960);
}

TEST_F(ProgramTest, ShutdownStopsTheTimerThenRemovesBothHooksThenReleasesTheLibrary) {
  Start();
  std::vector<std::pair<std::string, int>> seen;
  fake::WhenCalled(
      [&seen](const std::string& call) { seen.emplace_back(call, headless::RunningTimers()); });
  Stop();
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                      {"remove mouse hook", 0},
                      {"remove keyboard hook", 0},
                      {"free libHook.so", 0},
                  }));
}

TEST_F(EntryPointTest, ExitButtonAndCloseBoxEndTheMessageLoop) {
  for (bool useCloseBox : {false, true}) {
    SCOPED_TRACE(useCloseBox ? "close box" : "exit button");
    ResetSystem();
    headless::PostMessage([useCloseBox] {
      auto& form = *ui::Application::Instance()->MainForm();
      if (useCloseBox) {
        form.UserClose();
      } else {
        form.Find<ui::SpeedButton>("sbnExit")->UserClick();
      }
    });
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_EQ(fake::Calls().back(), "free libHook.so");
  }
}

TEST_F(EntryPointTest, EntryPointSetsTheToolTipTimings) {
  headless::PostMessage([] { ui::Application::Instance()->Terminate(); });
  RunProgram();
  EXPECT_EQ(headless::LastHintTimings(), (ui::HintTimings{500, 5000, true}));
}

}  // namespace
}  // namespace stickvane::test
