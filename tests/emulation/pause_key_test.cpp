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
    status.ScreenWidth = 1920;
    status.ScreenHeight = 1080;
    MovePointer(480, 270);
    status.NormWheel = 0.25;
    state.tables.weights[0][0][0] = 1.0;  // roll from mouse X
    state.tables.weights[1][1][0] = 1.0;  // pitch from mouse Y
    state.tables.weights[2][2][0] = 1.0;  // throttle from the wheel
    state.tables.bindings[0][0] = kKeyA;
    state.tables.bindings[kRowCentreX][0] = vk::kLeftAlt;
    state.tables.bindings[kRowDisable] = {vk::kLeftControl, 0, 0, 0};
    SetPauseKey(state.pause, kPause);
  }

  void Start() {
    channel.Open();
    channel.FillHeader();
  }
  void Tick() { RunEmulationTick(status, state, channel, pointer, observer); }
  // One tick with the pause key down, one with it up.
  void TapPause() {
    status.Keys[kPause] = 1;
    Tick();
    status.Keys[kPause] = 0;
    Tick();
  }
  void MovePointer(std::int32_t x, std::int32_t y) {
    status.MouseX = x;
    status.MouseY = y;
    status.NormX = static_cast<double>(x) / status.ScreenWidth;
    status.NormY = static_cast<double>(y) / status.ScreenHeight;
  }
  std::vector<std::int32_t> Axes() const {
    const JoystickReport& r = channel.Report();
    return {Value(r.Analog[0]), Value(r.Analog[1]), Value(r.Analog[2]), Value(r.Analog[3])};
  }

  InputStatus status{};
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

  status.Keys[kPause] = 1;
  log.clear();
  Tick();
  EXPECT_EQ(Axes(), (std::vector<std::int32_t>{16384, 16384, 8192, 16384}));
  EXPECT_EQ(channel.Report().Digital[0], 0);
  EXPECT_EQ(log, (Log{"send", "mouse", "joystick"}));

  // Held, released, and with the pointer wandering, a centring key and a chord held: nothing
  // moves the pointer and nothing is sent.
  status.Keys[vk::kLeftAlt] = 1;
  status.Keys[vk::kLeftControl] = 1;
  MovePointer(1700, 1000);
  log.clear();
  Tick();
  status.Keys[kPause] = 0;
  Tick();
  EXPECT_EQ(log, (Log{"mouse", "joystick", "mouse", "joystick"}));
  EXPECT_EQ(Axes(), (std::vector<std::int32_t>{16384, 16384, 8192, 16384}));

  // Pressed again: the pointer goes back, and the next tick computes from there. The system
  // reports the move to the hooks only after the tick that makes it, so that tick sends nothing.
  status.Keys[vk::kLeftAlt] = 0;
  status.Keys[vk::kLeftControl] = 0;
  status.Keys[kPause] = 1;
  log.clear();
  Tick();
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

TEST_F(PauseKeyTest, OnlyAPressCounts) {
  Start();
  // Down already when the key was set, as after its capture: it must come up first.
  status.Keys[kPause] = 1;
  Tick();
  Tick();
  EXPECT_FALSE(state.pause.paused);
  status.Keys[kPause] = 0;
  Tick();
  TapPause();
  EXPECT_TRUE(state.pause.paused);
  TapPause();
  EXPECT_FALSE(state.pause.paused);

  // Another key is no pause key; a new key held when it is set must come up first too.
  status.Keys[kKeyA] = 1;
  Tick();
  EXPECT_FALSE(state.pause.paused);
  SetPauseKey(state.pause, kKeyA);
  Tick();
  EXPECT_FALSE(state.pause.paused);
  status.Keys[kKeyA] = 0;
  Tick();
  status.Keys[kKeyA] = 1;
  Tick();
  ASSERT_TRUE(state.pause.paused);

  // Without a pause key a pause ends at the next tick.
  SetPauseKey(state.pause, 0);
  MovePointer(5, 5);
  Tick();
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
