// The pause key over whole ticks.
#include <gtest/gtest.h>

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
using test::Value;
using Log = std::vector<std::string>;

constexpr int kKeyA = 65;
constexpr int kPause = 19;

class PauseKeyTest : public testing::Test {
 protected:
  PauseKeyTest() {
    MovePointer(480, 270);
    status.NormWheel = 0.25;
    state.tables.weights[0][0][0] = 1.0;  // roll from mouse X
    state.tables.weights[1][1][0] = 1.0;  // pitch from mouse Y
    state.tables.weights[2][2][0] = 1.0;  // throttle from the wheel
    state.tables.bindings[0][0] = kKeyA;
    state.tables.bindings[kRowCentreX][0] = vk::kLeftAlt;
    state.tables.bindings[kRowDisable] = {vk::kLeftControl, 0, 0, 0};
    SetPauseKey(state.pause, kPause, pausePresses);
  }

  void Start() {
    channel.Open();
    channel.FillHeader();
  }
  void Tick() { RunEmulationTick(status, state, channel, pointer, observer, pausePresses, {}); }
  // A press and release between two ticks: the record never shows it down, the input path
  // counts it.
  void TapPause() {
    ++pausePresses;
    Tick();
  }
  void MovePointer(std::int32_t x, std::int32_t y) { test::PlacePointer(status, x, y); }
  std::vector<std::int32_t> Axes() const {
    const JoystickReport& r = channel.Report();
    return {Value(r.Analog[0]), Value(r.Analog[1]), Value(r.Analog[2]), Value(r.Analog[3])};
  }

  InputStatus status{};
  std::uint32_t pausePresses = 7;  // whatever the count was when the key was set
  EmulationState state;
  Log log;
  FakeJoystickDevice device{log};
  JoystickChannel channel{device, [](std::string_view) {}};
  HookedPointerInjector pointer{status, log};
  LoggingObserver observer{log};
};

TEST_F(PauseKeyTest, PauseParksTheStickAndRestsEverythingUntilPressedAgain) {
  Start();
  status.Keys[kKeyA] = 1;
  Tick();
  const std::vector<std::int32_t> before = Axes();
  ASSERT_EQ(before, (std::vector<std::int32_t>{8192, 8192, 8192, 16384}));

  log.clear();
  TapPause();
  EXPECT_EQ(Axes(), (std::vector<std::int32_t>{16384, 16384, 8192, 16384}));
  EXPECT_EQ(channel.Report().Digital[0], 0);
  EXPECT_EQ(log, (Log{"send", "mouse", "joystick"}));

  // With the pointer wandering, a centring key and a chord held: nothing moves the pointer and
  // nothing is sent.
  status.Keys[vk::kLeftAlt] = 1;
  status.Keys[vk::kLeftControl] = 1;
  MovePointer(1700, 1000);
  log.clear();
  Tick();
  Tick();
  EXPECT_EQ(log, (Log{"mouse", "joystick", "mouse", "joystick"}));
  EXPECT_EQ(Axes(), (std::vector<std::int32_t>{16384, 16384, 8192, 16384}));

  // Pressed again: the pointer goes back, and the next tick computes from there. The system
  // reports the move to the hooks only after the tick that makes it, so that tick sends nothing.
  status.Keys[vk::kLeftAlt] = 0;
  status.Keys[vk::kLeftControl] = 0;
  log.clear();
  TapPause();
  EXPECT_EQ(log, (Log{"move", "mouse", "joystick"}));
  EXPECT_EQ(pointer.moves.back(), (AbsoluteMove{16384, 16384}));
  EXPECT_EQ(status.MouseX, 480);
  EXPECT_EQ(status.MouseY, 270);
  EXPECT_FALSE(state.pause.paused);
  log.clear();
  Tick();
  EXPECT_EQ(log, (Log{"mouse", "send", "joystick"}));
  EXPECT_EQ(Axes(), before);
  EXPECT_EQ(channel.Report().Digital[0], 1);
}

TEST_F(PauseKeyTest, EveryPressTurnsThePauseOverHoweverShort) {
  Start();
  // The record never says the key is down: the presses fell between ticks.
  const struct {
    std::uint32_t presses;
    bool paused;
  } steps[] = {{0, false}, {1, true}, {0, true}, {2, true}, {3, false}, {1, true}, {1, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.presses << " presses");
    pausePresses += step.presses;
    Tick();
    EXPECT_EQ(state.pause.paused, step.paused);
  }
  // The count wraps around after 2^32 presses; one more is still one press.
  pausePresses = 0xFFFFFFFF;
  state.pause.pressesTaken = pausePresses;
  ++pausePresses;
  Tick();
  EXPECT_TRUE(state.pause.paused);
  ++pausePresses;
  Tick();
  EXPECT_FALSE(state.pause.paused);
}

TEST_F(PauseKeyTest, APressTheCountMissedCountsOnceTheRecordShowsIt) {
  Start();
  Tick();
  // The hook that counts was dropped by the system: the count stands still.
  status.Keys[kPause] = 1;
  Tick();
  EXPECT_TRUE(state.pause.paused);
  Tick();
  EXPECT_TRUE(state.pause.paused) << "held, it is still one press";
  status.Keys[kPause] = 0;
  Tick();
  status.Keys[kPause] = 1;
  Tick();
  EXPECT_FALSE(state.pause.paused);
  // Counted and shown by the record at once: one press, not two.
  status.Keys[kPause] = 0;
  Tick();
  status.Keys[kPause] = 1;
  ++pausePresses;
  Tick();
  EXPECT_TRUE(state.pause.paused);
}

TEST_F(PauseKeyTest, PressesBeforeAKeyIsSetAndOtherKeysTurnNothing) {
  Start();
  // The press that assigned the key was counted before it was set, and the key is still held
  // from it: it is no press of the pause.
  status.Keys[kKeyA] = 1;
  SetPauseKey(state.pause, kKeyA, 3);
  RunEmulationTick(status, state, channel, pointer, observer, 3, {});
  RunEmulationTick(status, state, channel, pointer, observer, 3, {});
  EXPECT_FALSE(state.pause.paused);
  status.Keys[kKeyA] = 0;
  RunEmulationTick(status, state, channel, pointer, observer, 3, {});
  EXPECT_FALSE(state.pause.paused);
  status.Keys[kKeyA] = 1;
  RunEmulationTick(status, state, channel, pointer, observer, 4, {});
  ASSERT_TRUE(state.pause.paused);

  // Without a pause key a pause ends at the next tick.
  SetPauseKey(state.pause, 0, 0);
  MovePointer(5, 5);
  RunEmulationTick(status, state, channel, pointer, observer, 0, {});
  EXPECT_FALSE(state.pause.paused);
  EXPECT_EQ(status.MouseX, 480);
}

TEST_F(PauseKeyTest, WithoutTheDeviceThePauseSendsNothingAndLeavesTheZeros) {
  Tick();
  TapPause();
  ASSERT_TRUE(state.pause.paused);
  EXPECT_TRUE(device.sent.empty());
  EXPECT_EQ(Axes(), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace stickvane
