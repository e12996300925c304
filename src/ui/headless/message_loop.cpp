// Queued work and timers on a virtual clock, standing in for the window system's message queue.
#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/headless/headless.h"
#include "ui/headless/headless_parts.h"
#include "ui/timer.h"

namespace stickvane::ui {

namespace {

constexpr std::int64_t kDefaultTimeLimitMs = 60'000;
// Nothing can arrive while code keeps calling ProcessMessages without waiting, as a busy-wait
// loop does; so many calls in a row that find nothing mean such a loop, which would never end.
constexpr int kMaxIdlePasses = 100'000;

struct RunningTimer {
  Timer* timer;
  std::int64_t due;
  std::uint64_t startOrder;  // breaks ties between timers due at the same time
};

std::deque<std::function<void()>> gQueue;
std::vector<RunningTimer> gTimers;
std::int64_t gNow = 0;
std::int64_t gTimeLimit = kDefaultTimeLimitMs;
std::uint64_t gStartCount = 0;
int gIdlePasses = 0;
bool gSentInputDeferred = false;
std::vector<std::function<void()>> gSentInputWaiting;

void RunQueued() {
  gIdlePasses = 0;
  // Taken off the queue first: the work may post more, or open a nested loop.
  std::function<void()> work = std::move(gQueue.front());
  gQueue.pop_front();
  work();
}

void RunAllQueued() {
  while (!gQueue.empty()) RunQueued();
}

const RunningTimer* NextTick() {
  const auto next = std::min_element(
      gTimers.begin(), gTimers.end(), [](const RunningTimer& a, const RunningTimer& b) {
        return a.due != b.due ? a.due < b.due : a.startOrder < b.startOrder;
      });
  return next == gTimers.end() ? nullptr : &*next;
}

void FireTick(const RunningTimer& next) {
  gIdlePasses = 0;
  Timer* timer = next.timer;
  gNow = std::max(gNow, next.due);
  // Rescheduled before the handler runs, which may stop, restart or destroy the timer.
  for (RunningTimer& entry : gTimers) {
    if (entry.timer == timer) entry.due = gNow + timer->Interval();
  }
  timer->Tick();
}

// The loop has nothing waiting and would wait now.
void BeforeWait() {
  if (Application* application = Application::Instance()) application->BeforeWait();
}

// One message: queued work first, else the next tick of a running timer.
void HandleNextMessage(const char* caller) {
  if (!gQueue.empty()) {
    RunQueued();
    return;
  }
  BeforeWait();
  if (!gQueue.empty()) return;
  const RunningTimer* next = NextTick();
  if (next == nullptr) {
    throw std::logic_error(std::string(caller) +
                           ": no message can ever arrive: the queue is empty and no timer runs");
  }
  if (next->due > gTimeLimit) {
    throw headless::TimeLimitReached(std::string(caller) + ": the next tick at " +
                                     std::to_string(next->due) + " ms lies past the time limit " +
                                     std::to_string(gTimeLimit) + " ms");
  }
  FireTick(*next);
}

}  // namespace

namespace backend {

void RunMessageLoop(Application& application) {
  while (!application.Terminated()) HandleNextMessage("RunMessageLoop");
}

void QuitMessageLoop() {}

void ProcessMessages() {
  if (gQueue.empty() && ++gIdlePasses >= kMaxIdlePasses) {
    gIdlePasses = 0;
    throw std::logic_error(
        "ProcessMessages: called again and again with nothing queued; a loop waiting for a "
        "message must call WaitMessage");
  }
  RunAllQueued();
}

void WaitMessage() {
  HandleNextMessage("WaitMessage");
}

void AfterSentInput(std::function<void()> done) {
  if (gSentInputDeferred) {
    gSentInputWaiting.push_back(std::move(done));
    return;
  }
  done();
}

// As on Windows: a test hands its windows their input in order.
void AfterSentPress(std::function<void()>) {}

std::int64_t ClockMs() {
  return gNow;
}

void StartTimer(Timer& timer) {
  StopTimer(timer);
  gTimers.push_back({&timer, gNow + timer.Interval(), gStartCount++});
}

void StopTimer(Timer& timer) {
  std::erase_if(gTimers, [&timer](const RunningTimer& entry) { return entry.timer == &timer; });
}

}  // namespace backend

namespace headless {

void DeferSentInput(bool defer) {
  gSentInputDeferred = defer;
  if (!defer) DeliverSentInput();
}

void DeliverSentInput() {
  auto waiting = std::move(gSentInputWaiting);
  gSentInputWaiting.clear();
  for (auto& done : waiting) done();
}

void PostMessage(std::function<void()> work) {
  gQueue.push_back(std::move(work));
}

std::size_t PendingMessages() {
  return gQueue.size();
}

std::int64_t Now() {
  return gNow;
}

void AdvanceTime(std::int64_t ms) {
  if (ms < 0) throw std::invalid_argument("AdvanceTime: the clock does not run backwards");
  const std::int64_t until = gNow + ms;
  for (;;) {
    RunAllQueued();
    BeforeWait();
    if (!gQueue.empty()) continue;
    const RunningTimer* next = NextTick();
    if (next == nullptr || next->due > until) break;
    FireTick(*next);
  }
  gNow = std::max(gNow, until);
  gIdlePasses = 0;
}

int RunningTimers() {
  return static_cast<int>(gTimers.size());
}

void SetTimeLimit(std::int64_t ms) {
  gTimeLimit = ms;
}

void ResetMessageLoop() {
  gQueue.clear();
  gTimers.clear();
  gNow = 0;
  gTimeLimit = kDefaultTimeLimitMs;
  gStartCount = 0;
  gIdlePasses = 0;
}

}  // namespace headless
}  // namespace stickvane::ui
