// Whole ticks against a fake joystick device, pointer and test page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "emulation/emulation_tick.h"
#include "emulation/joystick_channel.h"
#include "emulation_fakes.h"

namespace stickvane {
namespace {

using test::FakeJoystickDevice;
using test::HookedPointerInjector;
using test::LoggingObserver;
using test::ReportBytes;
using test::Value;
using Log = std::vector<std::string>;

constexpr int kKeyA = 65;

class EmulationTickTest : public testing::Test {
 protected:
  EmulationTickTest() {
    test::PlacePointer(status, 480, 540);  // NormX 0.25, NormY 0.5
    status.NormWheel = 0.5;
  }

  // Start-up's part: open the device, then fill the header either way.
  void Start() {
    channel.Open();
    channel.FillHeader();
  }
  void Tick() { RunEmulationTick(status, state, channel, pointer, observer, 0, motion); }
  void Press(int code) { status.Keys[code] = 1; }
  void Release(int code) { status.Keys[code] = 0; }
  const JoystickReport& report() const { return channel.Report(); }

  InputStatus status{};
  EmulationState state;
  MotionInput motion{};
  Log log;
  FakeJoystickDevice device{log};
  std::vector<std::string> warnings;
  std::function<void()> onWarn;
  JoystickChannel channel{device, [this](std::string_view message) {
                            warnings.emplace_back(message);
                            log.push_back("warn");
                            if (onWarn) onWarn();
                          }};
  HookedPointerInjector pointer{status, log};
  LoggingObserver observer{log};
};

TEST_F(EmulationTickTest, StepsRunInOrderAndEachRefreshSeesItsOwnState) {
  // One key re-centres everything; the wheel also drives the throttle.
  state.tables.bindings[kRowCentreX][0] = vk::kLeftAlt;
  state.tables.bindings[kRowCentreY][0] = vk::kLeftAlt;
  state.tables.bindings[kRowCentreWheel][0] = vk::kLeftAlt;
  state.tables.weights[2][2][0] = 1.0;
  status.WheelSteps = 10;
  status.NormWheel = 0.0;
  Press(vk::kLeftAlt);
  Start();
  log.clear();
  observer.onMouseState = [this] {
    EXPECT_EQ(Value(status.NormWheel), 0.5);
    EXPECT_EQ(Value(status.WheelTotal), 600);
    // Conditions are snapshot after the mouse half of the test page has been drawn.
    EXPECT_EQ(state.conditions[0], 0.0);
  };
  observer.onJoystickState = [this] {
    // Without the re-centring the wheel at 0.0 would have pulled the throttle to 1.
    EXPECT_EQ(Value(report().Analog[2]), 16384);
    EXPECT_EQ(device.sent.size(), 1u);
  };

  Tick();

  EXPECT_EQ(log, (Log{"move", "move", "mouse", "send", "joystick"}));
  EXPECT_EQ(state.sources[2], 0.5);
}

TEST_F(EmulationTickTest, CentredReportGoesOutByteForByte) {
  Start();
  status.NormX = 0.5;

  Tick();

  const ReportBytes expected = {0x43, 0x41, 0x54, 0x53, 0x08,  // signature, analog count
                                0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00,   // axes 0, 1
                                0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00,   // axes 2, 3
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,   // unused
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,   // unused
                                0x10,                                             // digital count
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,   // buttons 1..8
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};  // unused
  ASSERT_EQ(device.sent.size(), 1u);
  EXPECT_EQ(device.sent[0], expected);
}

// At the neutral stick settings the mouse's motion and the time between ticks change nothing;
// held, the stick follows the motion from the screen's middle instead of the pointer.
TEST_F(EmulationTickTest, TheMotionMovesTheStickOnlyInAMotionMode) {
  Start();
  state.tables.weights[0][0][0] = 1.0;  // roll from the mouse's X, always
  Tick();
  motion = {700, -300, 37};
  Tick();
  ASSERT_EQ(device.sent.size(), 2u);
  EXPECT_EQ(device.sent[1], device.sent[0]);
  EXPECT_EQ(Value(report().Analog[0]), 8192);  // NormX 0.25

  state.stick.mode = StickMode::Hold;
  motion = {480, 0, 50};  // 960 + 480 of 1920: 0.75
  Tick();
  EXPECT_EQ(Value(report().Analog[0]), 24576);
}

TEST_F(EmulationTickTest, LowestAxisAndThirdButtonLandAtTheirOffsets) {
  Start();
  state.tables.weights[0][0][0] = 1.0;
  state.tables.bindings[2][1] = kKeyA;
  status.NormX = 0.0;
  Press(kKeyA);

  Tick();

  ASSERT_EQ(device.sent.size(), 1u);
  const ReportBytes& bytes = device.sent[0];
  EXPECT_EQ(bytes[5], 0x01);
  EXPECT_EQ(bytes[6], 0x00);
  EXPECT_EQ(bytes[7], 0x00);
  EXPECT_EQ(bytes[8], 0x00);
  EXPECT_EQ(bytes[38], 0x00);
  EXPECT_EQ(bytes[40], 0x01);
}

TEST(FillReportHeader, SetsTheHeaderAndKeepsTheValues) {
  JoystickReport report{};
  report.Analog[3] = 1234;
  report.Digital[7] = 1;

  FillReportHeader(report);

  EXPECT_EQ(Value(report.Signature), kReportSignature);
  EXPECT_EQ(report.NumAnalog, 8);
  EXPECT_EQ(report.NumDigital, 16);
  EXPECT_EQ(Value(report.Analog[3]), 1234);
  EXPECT_EQ(report.Digital[7], 1);
}

TEST_F(EmulationTickTest, WithoutDeviceWarnsOnceAndNeverComputesOrSends) {
  device.openSucceeds = false;
  state.tables.weights[0][0][0] = 1.0;
  state.tables.bindings[0][0] = kKeyA;
  state.tables.bindings[kRowCentreX][0] = vk::kLeftAlt;
  Press(kKeyA);
  Press(vk::kLeftAlt);

  Start();
  for (int i = 0; i < 3; ++i) Tick();

  EXPECT_FALSE(channel.IsOpen());
  EXPECT_EQ(warnings, std::vector<std::string>{std::string(kCannotAccessJoystickMessage)});
  EXPECT_TRUE(device.sent.empty());
  for (int i = 0; i < kAxisCount; ++i) EXPECT_EQ(Value(report().Analog[i]), 0);
  EXPECT_EQ(report().Digital[0], 0);
  EXPECT_EQ(Value(report().Signature), kReportSignature);
  // Re-centring and the test page carry on.
  EXPECT_EQ(pointer.moves.size(), 3u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "mouse"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "joystick"), 3);
}

TEST_F(EmulationTickTest, FirstFailedSendWarnsOnceAndStopsSendingButNotComputing) {
  device.sendSucceeds = false;
  state.tables.weights[0][0][0] = 1.0;
  state.tables.bindings[4][0] = kKeyA;
  Start();

  Tick();
  EXPECT_TRUE(channel.ReportFailed());
  EXPECT_EQ(warnings, std::vector<std::string>{std::string(kJoystickErrorMessage)});

  status.NormX = 0.75;
  Press(kKeyA);
  Tick();
  Tick();

  EXPECT_EQ(device.sent.size(), 1u);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(Value(report().Analog[0]), 24576);
  EXPECT_EQ(report().Digital[4], 1);
}

TEST_F(EmulationTickTest, TickNestedInTheFailureWarningSendsNothing) {
  device.sendSucceeds = false;
  Start();
  int nestedTicks = 0;
  onWarn = [&] {
    // A warning box pumps messages, so the timer ticks inside it; a second level would only
    // come from a second warning, which must not happen.
    if (nestedTicks++ == 0) Tick();
  };

  Tick();

  EXPECT_EQ(nestedTicks, 1);
  EXPECT_EQ(device.sent.size(), 1u);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(log, (Log{"open", "mouse", "send", "warn", "mouse", "joystick", "joystick"}));
}

TEST_F(EmulationTickTest, HeldChordFreezesTheJoystickUntilReleased) {
  state.tables.weights[0][0][0] = 1.0;
  state.tables.bindings[0][0] = kKeyA;
  state.tables.bindings[kRowDisable] = {vk::kLeftControl, vk::kLeftShift, 0, 0};
  Start();
  Press(kKeyA);
  Tick();
  ASSERT_EQ(Value(report().Analog[0]), 8192);

  Press(vk::kLeftControl);
  Press(vk::kLeftShift);
  Release(kKeyA);
  status.NormX = 0.75;
  log.clear();
  Tick();

  EXPECT_EQ(device.sent.size(), 1u);
  EXPECT_EQ(Value(report().Analog[0]), 8192);
  EXPECT_EQ(report().Digital[0], 1);
  EXPECT_EQ(log, (Log{"mouse", "joystick"}));

  Release(vk::kLeftShift);
  Tick();

  ASSERT_EQ(device.sent.size(), 2u);
  EXPECT_EQ(Value(report().Analog[0]), 24576);
  EXPECT_EQ(report().Digital[0], 0);
}

}  // namespace
}  // namespace stickvane
