// Reports between ticks: with a report interval under 50 ms, input that has arrived reaches the
// joystick once the loop has taken it, no sooner than the interval after the report before.
#include <filesystem>
#include <vector>

#include "config/config_file.h"
#include "config/presets.h"
#include "program_fixture.h"

namespace stickvane::test {
namespace {

namespace fs = std::filesystem;

class InputReportTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    fs::remove(file_);
  }

  static constexpr std::int32_t kButtonTwoKey = 'K';

  void UseSettings(std::int32_t interval, StickMode mode = StickMode::Pointer,
                   std::int32_t pauseKey = 0) {
    Settings settings = DefaultPreset();
    settings.keyCodes[1 * kSlotsPerRow] = kButtonTwoKey;  // joystick button 2
    settings.response.reportInterval = interval;
    settings.response.stickMode = mode;
    settings.response.pauseKey = pauseKey;
    ASSERT_TRUE(SaveConfigFile(file_, settings));
    ASSERT_TRUE(Form().LoadConfig(file_.string()));
  }
  // The loop takes what has arrived and would wait.
  static void LoopIdles() { headless::AdvanceTime(0); }
  static std::size_t Sent() { return fake::SentReports().size(); }
  static std::int32_t Roll() { return Value(fake::SentReports().back().Analog[0]); }

  const fs::path file_ =
      fs::temp_directory_path() /
      ("stickvane-report-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".qvx");
};

TEST_F(InputReportTest, InputIsReportedOnceTheIntervalAfterTheLastReportHasPassed) {
  UseSettings(4);
  fake::MovePointer(960, 540);
  Ticks(1);  // a report at 50 ms
  const std::size_t afterTick = Sent();

  fake::MovePointer(480, 540);
  LoopIdles();
  EXPECT_EQ(Sent(), afterTick) << "sooner than 4 ms after the tick's report";
  headless::AdvanceTime(3);
  EXPECT_EQ(Sent(), afterTick);
  headless::AdvanceTime(1);
  ASSERT_EQ(Sent(), afterTick + 1);
  EXPECT_EQ(Roll(), 8192);  // NormX 0.25

  // Later than the interval: at once, and a burst makes one report of where it ended.
  headless::AdvanceTime(10);
  fake::MovePointer(1440, 540);
  fake::MovePointer(1200, 540);
  fake::MovePointer(0, 540);
  LoopIdles();
  ASSERT_EQ(Sent(), afterTick + 2);
  EXPECT_EQ(Roll(), 1);
}

TEST_F(InputReportTest, NothingIsSentForAnUnchangedReportAChordOrThePauseOrAtTheTicksInterval) {
  const auto movedWithoutReport = [this](const char* what) {
    const std::size_t before = Sent();
    fake::MovePointer(fake::PointerX() == 100 ? 200 : 100, 540);
    headless::AdvanceTime(10);  // inside the next tick
    EXPECT_EQ(Sent(), before) << what;
  };
  fake::MovePointer(960, 540);
  Ticks(1);
  movedWithoutReport("the tick's own interval");

  UseSettings(1);
  Ticks(1);
  // A key no row uses changes the record, not the report.
  const std::size_t before = Sent();
  fake::PressKey('Q');
  headless::AdvanceTime(10);
  EXPECT_EQ(Sent(), before) << "an unchanged report";
  fake::ReleaseKey('Q');

  Ticks(1);
  fake::PressKey(vk::kLeftControl);
  fake::PressKey(vk::kLeftShift);
  Ticks(1);
  movedWithoutReport("the disable chord");
  fake::ReleaseKey(vk::kLeftShift);
  fake::ReleaseKey(vk::kLeftControl);

  constexpr int kPause = 19;
  UseSettings(1, StickMode::Pointer, kPause);
  Ticks(1);
  fake::PressKey(kPause);
  fake::ReleaseKey(kPause);
  Ticks(1);
  movedWithoutReport("the pause");
}

TEST_F(InputReportTest, TheMouseMotionOfAHeldStickIsReportedBetweenTicks) {
  UseSettings(1, StickMode::Hold);
  fake::MovePointer(960, 540);  // the record learns the screen's size
  Ticks(2);
  const std::size_t before = Sent();
  const std::int32_t centre = Roll();
  headless::AdvanceTime(5);
  fake::MoveMouse(96, 0);  // the pointer stays; 96 / 1920 of the screen
  LoopIdles();
  ASSERT_EQ(Sent(), before + 1);
  EXPECT_EQ(Roll(), centre + 1638);  // 0.05 of 32767
}

TEST_F(InputReportTest, ATapBetweenReportsShowsItsButtonDownInOneReportAndUpInTheNext) {
  struct Tap {
    const char* what;
    int button;
    void (*press)();
    void (*release)();
  };
  const Tap taps[] = {
      {"the middle mouse button", 1, [] { fake::PressMouseButton(vk::kMiddleButton); },
       [] { fake::ReleaseMouseButton(vk::kMiddleButton); }},
      {"a key", 2, [] { fake::PressKey(kButtonTwoKey); }, [] { fake::ReleaseKey(kButtonTwoKey); }},
  };
  fake::MovePointer(960, 540);
  for (const std::int32_t interval : {kReportIntervalMax, 1}) {
    UseSettings(interval);
    Ticks(1);
    for (const Tap& tap : taps) {
      SCOPED_TRACE(std::string(tap.what) + " at " + std::to_string(interval) + " ms");
      for (int round = 0; round < 2; ++round) {  // the same tap again changes nothing in the record
        const std::size_t before = Sent();
        tap.press();
        tap.release();
        // The release comes with the next report, whether or not more input asks for one.
        headless::AdvanceTime(2 * interval);
        std::vector<int> shown;
        for (std::size_t i = before; i < Sent(); ++i) {
          const int down = fake::SentReports()[i].Digital[tap.button - 1];
          if (shown.empty() || shown.back() != down) shown.push_back(down);
        }
        EXPECT_EQ(shown, (std::vector<int>{1, 0}));
        Ticks(1);
      }
    }
  }
}

TEST_F(InputReportTest, ATappedRecentringKeyCentresAHeldStickOnceAndItStaysThere) {
  UseSettings(1, StickMode::Hold);
  fake::MovePointer(960, 540);
  Ticks(2);
  const std::int32_t centre = Roll();
  fake::MoveMouse(96, 0);
  Ticks(1);
  ASSERT_EQ(Roll(), centre + 1638);
  fake::MovePointer(100, 100);
  fake::PressKey(vk::kLeftAlt);
  fake::ReleaseKey(vk::kLeftAlt);
  Ticks(1);
  EXPECT_EQ(Roll(), centre);
  EXPECT_EQ(fake::PointerX(), 960) << "the pointer is re-centred too";
  EXPECT_EQ(fake::PointerY(), 540);
  Ticks(3);
  EXPECT_EQ(Roll(), centre) << "once, and it stays";
  fake::MoveMouse(96, 0);
  Ticks(1);
  EXPECT_EQ(Roll(), centre + 1638);
}

TEST_F(InputReportTest, AHeldStickStartsInTheMiddleWheneverItsModeIsEnteredOrAFileLoaded) {
  fake::MovePointer(960, 540);
  Ticks(1);
  const std::int32_t centre = Roll();
  for (const StickMode between : {StickMode::Pointer, StickMode::Spring, StickMode::Hold}) {
    UseSettings(1, StickMode::Hold);
    Ticks(1);
    EXPECT_EQ(Roll(), centre);
    fake::MoveMouse(96, 0);
    Ticks(1);
    ASSERT_EQ(Roll(), centre + 1638);
    fake::MoveMouse(48, 0);  // taken by no tick before the switch
    UseSettings(1, between);
    fake::MovePointer(960, 540);
    Ticks(1);
    EXPECT_EQ(Roll(), centre) << "nothing carried over";
  }
}

}  // namespace
}  // namespace stickvane::test
