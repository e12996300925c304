// Queued work, timers on the virtual clock, WaitMessage and the loop's guards against hanging.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "headless_test.h"
#include "ui/timer.h"

namespace stickvane::ui {
namespace {

class MessageLoopTest : public HeadlessTest {
 protected:
  void Record(const std::string& what) {
    events.push_back(what + "@" + std::to_string(headless::Now()));
  }

  // Disabled until the test enables it, as the main window's timer starts.
  Timer& AddTimer(const std::string& name, int interval) {
    auto& timer = timers.emplace_back(std::make_unique<Timer>(name));
    timer->SetEnabled(false);
    timer->SetInterval(interval);
    timer->SetOnTimer([this, &timer = *timer](Component* sender) {
      EXPECT_EQ(sender, &timer);
      Record(timer.Name());
    });
    return *timer;
  }

  std::vector<std::unique_ptr<Timer>> timers;
  std::vector<std::string> events;
};

TEST_F(MessageLoopTest, TimerFiresOnVirtualTimeOnlyWhileEnabled) {
  Timer& timer = AddTimer("Timer", 50);
  headless::AdvanceTime(200);
  EXPECT_TRUE(events.empty());

  timer.SetEnabled(true);
  headless::AdvanceTime(49);
  EXPECT_TRUE(events.empty());
  headless::AdvanceTime(101);
  EXPECT_EQ(events, (std::vector<std::string>{"Timer@250", "Timer@300", "Timer@350"}));

  timer.SetEnabled(false);
  headless::AdvanceTime(500);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(headless::Now(), 850);
}

TEST_F(MessageLoopTest, DueTicksOfSeveralTimersFireInTimeOrder) {
  AddTimer("fast", 30).SetEnabled(true);
  AddTimer("slow", 45).SetEnabled(true);
  headless::AdvanceTime(90);
  EXPECT_EQ(events,
            (std::vector<std::string>{"fast@30", "slow@45", "fast@60", "fast@90", "slow@90"}));
}

TEST_F(MessageLoopTest, QueuedWorkRunsBeforeTheNextTick) {
  AddTimer("Timer", 50).SetEnabled(true);
  headless::PostMessage([this] {
    Record("first");
    headless::PostMessage([this] { Record("posted by first"); });
  });
  headless::AdvanceTime(50);
  EXPECT_EQ(events, (std::vector<std::string>{"first@0", "posted by first@0", "Timer@50"}));
}

TEST_F(MessageLoopTest, ProcessMessagesRunsEverythingQueuedWithoutMovingTheClock) {
  AddTimer("Timer", 50).SetEnabled(true);
  headless::PostMessage([this] {
    Record("a");
    headless::PostMessage([this] { Record("b"); });
  });
  app.ProcessMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"a@0", "b@0"}));
  app.ProcessMessages();  // nothing left: returns at once
  EXPECT_EQ(headless::Now(), 0);
}

TEST_F(MessageLoopTest, WaitMessageRunsPostedWorkElseAdvancesToTheNextTick) {
  AddTimer("Timer", 50).SetEnabled(true);
  headless::AdvanceTime(20);
  headless::PostMessage([this] { Record("posted"); });
  app.WaitMessage();
  EXPECT_EQ(events, (std::vector<std::string>{"posted@20"}));
  app.WaitMessage();
  app.WaitMessage();
  EXPECT_EQ(events, (std::vector<std::string>{"posted@20", "Timer@50", "Timer@100"}));
}

// The key capture: wait for events until one sets the key, while the timer goes on ticking.
TEST_F(MessageLoopTest, WaitingLoopEndsWhenItsEventArrives) {
  Timer& timer = AddTimer("Timer", 50);
  timer.SetEnabled(true);
  int lastKey = 0;
  timer.SetOnTimer([&](Component*) {
    Record("tick");
    if (headless::Now() == 150) headless::PostMessage([&lastKey] { lastKey = 65; });
  });
  while (lastKey == 0) {
    app.ProcessMessages();
    if (lastKey == 0) app.WaitMessage();
  }
  EXPECT_EQ(lastKey, 65);
  EXPECT_EQ(events, (std::vector<std::string>{"tick@50", "tick@100", "tick@150"}));
}

TEST_F(MessageLoopTest, WaitingForWhatCanNeverArriveFailsInsteadOfHanging) {
  EXPECT_THROW(app.WaitMessage(), std::logic_error);
  EXPECT_THROW(app.Run(), std::logic_error);  // no Terminate, nothing queued, no timer
}

// The busy-wait the key capture must not do: it would never see the event here.
TEST_F(MessageLoopTest, SpinningOnProcessMessagesFailsInsteadOfHanging) {
  AddTimer("Timer", 50).SetEnabled(true);
  int lastKey = 0;
  EXPECT_THROW(
      {
        while (lastKey == 0) app.ProcessMessages();
      },
      std::logic_error);
}

TEST_F(MessageLoopTest, LoopKeptAliveOnlyByATimerStopsAtTheTimeLimit) {
  AddTimer("Timer", 50).SetEnabled(true);
  headless::SetTimeLimit(120);
  EXPECT_THROW(app.Run(), headless::TimeLimitReached);
  EXPECT_EQ(events, (std::vector<std::string>{"Timer@50", "Timer@100"}));
}

TEST_F(MessageLoopTest, LoopRunsTicksUntilTerminate) {
  Timer& timer = AddTimer("Timer", 50);
  timer.SetEnabled(true);
  timer.SetOnTimer([&](Component*) {
    Record("tick");
    if (headless::Now() == 100) app.Terminate();
  });
  app.Run();
  EXPECT_EQ(events, (std::vector<std::string>{"tick@50", "tick@100"}));
}

TEST_F(MessageLoopTest, DestroyedTimerNeverFires) {
  AddTimer("Timer", 50).SetEnabled(true);
  timers.clear();
  EXPECT_EQ(headless::RunningTimers(), 0);
  headless::AdvanceTime(100);
  EXPECT_TRUE(events.empty());
}

TEST_F(MessageLoopTest, ApplicationHintTimingsReachTheBackend) {
  app.SetHintPause(500);
  app.SetHintHidePause(5000);
  app.SetHintShortCuts(true);
  EXPECT_EQ(headless::LastHintTimings(), (HintTimings{500, 5000, true}));
}

}  // namespace
}  // namespace stickvane::ui
