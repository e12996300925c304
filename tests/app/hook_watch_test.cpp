// Hooks that stay installed: when the system drops the mouse hook without notice, the program
// notices the silence while the pointer moves and installs both hooks again, and again less and
// less often while the silence goes on.
#include <algorithm>

#include "program_fixture.h"

namespace stickvane::test {
namespace {

// 1 s of ticks; the program takes a mouse hook silent this long as gone.
constexpr int kSilentTicks = 20;

class HookWatchTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    fake::MovePointer(960, 540);
    Ticks(1);
    fake::ClearCalls();
  }

  static int Count(const std::string& call) {
    return static_cast<int>(std::count(fake::Calls().begin(), fake::Calls().end(), call));
  }
  static int Reinstalls() { return Count("install mouse hook"); }

  // One tick per step; the pointer goes to x0 + step * dx on the same row before each.
  void MoveAndTick(int steps, int x0, int dx) {
    for (int i = 0; i < steps; ++i) {
      fake::MovePointer(x0 + i * dx, 540);
      Ticks(1);
    }
  }
};

TEST_F(HookWatchTest, ASilentMouseHookIsInstalledAgainOnceThePointerMovedForASecond) {
  // The hook's last call came before the set-up's tick.
  fake::SilenceMouseHook();
  MoveAndTick(kSilentTicks - 1, 100, 10);
  EXPECT_EQ(Reinstalls(), 0) << "installed again before a second of silence";
  MoveAndTick(1, 400, 0);
  ASSERT_EQ(Reinstalls(), 1);

  std::vector<std::string> hookCalls;
  for (const std::string& call : fake::Calls()) {
    if (call.ends_with(" hook")) hookCalls.push_back(call);
  }
  EXPECT_EQ(hookCalls, (std::vector<std::string>{"remove mouse hook", "remove keyboard hook",
                                                 "install mouse hook", "install keyboard hook"}));
  EXPECT_EQ(std::count_if(fake::Calls().begin(), fake::Calls().end(),
                          [](const std::string& c) { return c.starts_with("debug "); }),
            1);
  EXPECT_TRUE(headless::MessageBoxes().empty());

  // The new hooks see input again, all the way to the joystick.
  fake::MovePointer(1919, 540);
  Ticks(1);
  EXPECT_EQ(Value(Status().MouseX), 1919);
  const auto yaw = static_cast<std::int32_t>(16384.5 + (1919.0 / 1920 - 0.5) * 32767);
  EXPECT_EQ(Value(fake::SentReports().back().Analog[3]), yaw);
  fake::PressKey(vk::kLeftAlt);
  EXPECT_EQ(Value(Status().Keys[vk::kLeftAlt]), 1);
  fake::ReleaseKey(vk::kLeftAlt);
}

TEST_F(HookWatchTest, NoReinstallWithoutASilentHookThatMissedAMove) {
  struct Case {
    const char* what;
    bool silent;
    int x0;
    int dx;
  };
  const Case cases[] = {
      {"silent hook, still pointer", true, 960, 0},
      {"live hook, still pointer", false, 960, 0},
      {"live hook, moving pointer", false, 0, 7},
      // The hook confines the pointer to the primary screen: beyond it the record stays put.
      {"live hook, pointer moving beyond the primary screen", false, 2000, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::ClearCalls();
    if (c.silent) fake::SilenceMouseHook();
    MoveAndTick(3 * kSilentTicks, c.x0, c.dx);
    EXPECT_EQ(Reinstalls(), 0);
    EXPECT_EQ(Count("remove mouse hook"), 0);
    if (c.silent) {
      // Leave a live hook for the next case.
      fake::MovePointer(960, 541);
      MoveAndTick(kSilentTicks + 1, 500, 1);
    }
  }
}

TEST_F(HookWatchTest, EachSilenceGetsAReinstallAndOneThatGoesOnFewerAndFewer) {
  fake::SilenceMouseHook();
  MoveAndTick(kSilentTicks, 100, 10);
  ASSERT_EQ(Reinstalls(), 1);
  MoveAndTick(3, 700, 10);  // the new hook records these moves: the silence is over

  // Dropped again later: a new silence, a new reinstall.
  fake::SilenceMouseHook();
  MoveAndTick(kSilentTicks, 100, 10);
  ASSERT_EQ(Reinstalls(), 2);

  // The new hooks dropped before their first call each time: the same silence goes on, and the
  // program tries again after 2 s, 4 s and 8 s more, not every second, and never gives up.
  int x = 300;
  for (int seconds : {2, 4, 8}) {
    SCOPED_TRACE(seconds);
    const int before = Reinstalls();
    fake::SilenceMouseHook();
    MoveAndTick(seconds * kSilentTicks - 1, x, 1);
    EXPECT_EQ(Reinstalls(), before) << "tried again too soon";
    x += seconds * kSilentTicks;
    MoveAndTick(1, x, 0);
    EXPECT_EQ(Reinstalls(), before + 1);
    ++x;
  }
  EXPECT_EQ(Count("remove mouse hook"), 5);
}

}  // namespace
}  // namespace stickvane::test
