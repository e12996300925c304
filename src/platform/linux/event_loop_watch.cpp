#include "platform/linux/event_loop_watch.h"

#include <QSocketNotifier>
#include <QTimer>

namespace stickvane::platform {

EventLoopWatch::EventLoopWatch(int fd, std::function<void()> onReadable)
    : notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)),
      again_(std::make_unique<QTimer>()) {
  // A zero single-shot timer is queued behind the timers already due, so a long run of work
  // handed on from turn to turn never keeps the program's own timer from its ticks.
  again_->setSingleShot(true);
  const auto callback = std::make_shared<std::function<void()>>(std::move(onReadable));
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [callback] { (*callback)(); });
  QObject::connect(again_.get(), &QTimer::timeout, [this, callback] {
    notifier_->setEnabled(true);
    (*callback)();
  });
}

EventLoopWatch::~EventLoopWatch() = default;

void EventLoopWatch::RunAgainSoon() {
  if (!again_->isActive()) again_->start(0);
}

bool EventLoopWatch::Watching() const {
  return notifier_->isEnabled() && !again_->isActive();
}

void EventLoopWatch::RestThenRun(int ms) {
  notifier_->setEnabled(false);
  again_->start(ms);
}

}  // namespace stickvane::platform
