// Ticks end to end: input through the installed hooks, the report the joystick received, and
// what the test page shows.
#include "program_fixture.h"

namespace stickvane::test {
namespace {

class TickTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ShowTestPage();
  }
  JoystickReport LastReport() {
    if (fake::SentReports().empty()) throw std::runtime_error("no report sent");
    return fake::SentReports().back();
  }
  std::string MouseCell(int row) { return Control<ui::StringGrid>("sgrdMouseTest").Cell(1, row); }
  std::string JoyCell(int row) { return Control<ui::StringGrid>("sgrdJoyTest").Cell(1, row); }
};

TEST_F(TickTest, PointerAndWheelDriveTheDefaultAxes) {
  fake::MovePointer(480, 810);  // NormX 0.25, NormY 0.75
  fake::RollWheel(120);         // before any re-centring the wheel starts at the bottom
  Ticks(1);
  ASSERT_EQ(fake::SentReports().size(), 1u);
  const JoystickReport report = LastReport();
  EXPECT_EQ(Value(report.Signature), 0x53544143u);
  EXPECT_EQ(Value(report.Analog[0]), 8192);   // roll, left button free
  EXPECT_EQ(Value(report.Analog[1]), 24576);  // pitch
  EXPECT_EQ(Value(report.Analog[2]), 29491);  // throttle: NormWheel 0.9
  EXPECT_EQ(Value(report.Analog[3]), 8192);   // yaw

  EXPECT_EQ(MouseCell(0), "480");
  EXPECT_EQ(MouseCell(1), "810");
  EXPECT_EQ(MouseCell(2), "120");
  EXPECT_EQ(MouseCell(3), "0.250000");
  EXPECT_EQ(MouseCell(4), "0.750000");
  EXPECT_EQ(MouseCell(5), "0.900000");
  EXPECT_EQ(MouseCell(18), "<not defined>");
  EXPECT_EQ(JoyCell(0), "8192");
  EXPECT_EQ(JoyCell(2), "29491");
  EXPECT_EQ(Control<ui::Shape>("shpJoy").Left(), 8192 * 191 / 32767);
  EXPECT_EQ(Control<ui::Shape>("shpJoy").Top(), 24576 * 191 / 32767);
  EXPECT_EQ(Control<ui::Shape>("shpThrottle").Height(), 196 - 29491 * 196 / 32767);
  EXPECT_EQ(Control<ui::Shape>("shpYaw").Width(), 8192 * 196 / 32767);
}

TEST_F(TickTest, InputStillOnItsWayReachesTheRecordBeforeTheTickReadsIt) {
  fake::MovePointer(0, 0);
  fake::DeliverAtCatchUp([] { fake::MovePointer(1440, 540); });
  fake::DeliverAtCatchUp([] { fake::PressMouseButton(vk::kMiddleButton); });
  Ticks(1);
  EXPECT_EQ(Value(LastReport().Analog[3]), 24576);  // yaw: NormX 0.75
  EXPECT_EQ(LastReport().Digital[0], 1);
}

TEST_F(TickTest, LeftButtonReversesRollAtAQuarter) {
  fake::MovePointer(0, 540);
  fake::PressMouseButton(vk::kLeftButton);
  Ticks(1);
  EXPECT_EQ(Value(LastReport().Analog[0]), 20480);  // 16384.5 + 0.5 * 0.25 * 32767
  EXPECT_EQ(Value(LastReport().Analog[3]), 1);
  EXPECT_EQ(MouseCell(6), "Pressed");
  EXPECT_EQ(MouseCell(18), "(Button1)");
}

TEST_F(TickTest, MiddleButtonPressesJoystickButtonOne) {
  fake::PressMouseButton(vk::kMiddleButton);
  Ticks(1);
  EXPECT_EQ(Value(LastReport().Digital[0]), 1);
  EXPECT_EQ(JoyCell(4), "Pressed");
  EXPECT_EQ(Control<ui::Panel>("pnlJoyB1").GetColor(), ui::clHighlight);
  EXPECT_EQ(Control<ui::Panel>("pnlJoyB1").BevelOuter(), ui::BevelCut::Lowered);
  fake::ReleaseMouseButton(vk::kMiddleButton);
  Ticks(1);
  EXPECT_EQ(Value(LastReport().Digital[0]), 0);
  EXPECT_EQ(JoyCell(4), "");
  EXPECT_EQ(Control<ui::Panel>("pnlJoyB1").GetColor(), ui::clBtnFace);
  EXPECT_EQ(Control<ui::Panel>("pnlJoyB1").BevelOuter(), ui::BevelCut::Raised);
}

TEST_F(TickTest, AltRecentresThePointerThroughTheSystem) {
  fake::MovePointer(100, 900);
  fake::PressKey(vk::kLeftAlt);
  Ticks(1);
  EXPECT_EQ(fake::PointerX(), 960);
  EXPECT_EQ(fake::PointerY(), 540);
  EXPECT_EQ(Value(LastReport().Analog[1]), 16384);
  EXPECT_EQ(MouseCell(12), "Pressed");
  EXPECT_EQ(MouseCell(13), "Pressed");
  EXPECT_EQ(MouseCell(14), "");
}

TEST_F(TickTest, DisableChordFreezesTheJoystick) {
  fake::MovePointer(480, 540);
  Ticks(1);
  const JoystickReport before = LastReport();
  const std::size_t sent = fake::SentReports().size();

  fake::PressKey(vk::kLeftControl);
  fake::PressKey(vk::kRightShift);  // not a chord
  fake::MovePointer(1500, 100);
  Ticks(1);
  EXPECT_EQ(fake::SentReports().size(), sent + 1);

  fake::PressKey(vk::kLeftShift);
  fake::MovePointer(1800, 1000);
  Ticks(3);
  EXPECT_EQ(fake::SentReports().size(), sent + 1);
  EXPECT_EQ(MouseCell(0), "1800");  // the input side goes on
  const std::string frozenRoll = JoyCell(0);

  fake::ReleaseKey(vk::kLeftShift);
  Ticks(1);
  EXPECT_EQ(fake::SentReports().size(), sent + 2);
  EXPECT_NE(JoyCell(0), frozenRoll);
  EXPECT_NE(Value(LastReport().Analog[0]), Value(before.Analog[0]));
}

TEST_F(TickTest, FailedSendWarnsOnceAndStopsSending) {
  fake::FailSendNumber(2);
  headless::WhileMessageBoxOpen([this](const headless::MessageBoxRecord&) { Ticks(2); });
  Ticks(5);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Joystick error.\nPlease install joystick and "
                                                     "restart Qorvix.\nMeanwhile Qorvix continues "
                                                     "without joystick."});
  EXPECT_EQ(fake::SendRequests(), 2);
  // The page still follows the mouse.
  fake::MovePointer(0, 0);
  Ticks(1);
  EXPECT_EQ(JoyCell(0), "1");
}

TEST_F(TickTest, WheelRecentringShowsInTheSameTick) {
  Form().DefineButton(40).SetSpacing('W');
  Control<ui::SpeedButton>("sbnConfigApply").Click();
  fake::RollWheel(-360);
  fake::PressKey('W');
  Ticks(1);
  EXPECT_EQ(MouseCell(2), "600");
  EXPECT_EQ(MouseCell(5), "0.500000");
  EXPECT_EQ(Value(LastReport().Analog[2]), 16384);
}

TEST_F(TickTest, SixDecimalsUseTheUsersSeparator) {
  headless::SetDecimalSeparator(',');
  fake::MovePointer(960, 0);
  Ticks(1);
  EXPECT_EQ(MouseCell(3), "0,500000");
}

TEST_F(TickTest, TheTestPageIsRefreshedWhileItShowsAndAtOnceWhenShown) {
  auto& pages = Control<ui::PageControl>("pgxMain");
  const int testPage = pages.ActivePageIndex();
  fake::MovePointer(480, 540);
  Ticks(1);
  ASSERT_EQ(MouseCell(0), "480");

  // Hidden, the page keeps what it showed while the ticks go on.
  pages.UserSelectPage(0);
  fake::MovePointer(1440, 270);
  fake::PressKey('A');
  Ticks(2);
  EXPECT_EQ(Value(LastReport().Analog[3]), 24576);
  EXPECT_EQ(MouseCell(0), "480");
  EXPECT_EQ(JoyCell(3), "8192");
  EXPECT_EQ(Control<ui::Shape>("shpYaw").Width(), 8192 * 196 / 32767);

  // Shown again, it shows the record and the report as they stand, before any tick.
  pages.UserSelectPage(testPage);
  EXPECT_EQ(MouseCell(0), "1440");
  EXPECT_EQ(MouseCell(1), "270");
  EXPECT_EQ(MouseCell(18), "(A)");
  EXPECT_EQ(JoyCell(3), "24576");
  EXPECT_EQ(Control<ui::Shape>("shpYaw").Width(), 24576 * 196 / 32767);
}

}  // namespace
}  // namespace stickvane::test
