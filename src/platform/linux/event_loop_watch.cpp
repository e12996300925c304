#include "platform/linux/event_loop_watch.h"

#include <QSocketNotifier>
#include <QTimer>

namespace stickvane::platform {

EventLoopWatch::EventLoopWatch(int fd, std::function<void()> onReadable)
    : onReadable_(std::move(onReadable)),
      notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)),
      again_(std::make_unique<QTimer>()) {
  // A zero single-shot timer is queued behind the timers already due, so a long run of work
  // handed on from turn to turn never keeps the program's own timer from its ticks.
  again_->setSingleShot(true);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Run(); });
  QObject::connect(again_.get(), &QTimer::timeout, [this] {
    notifier_->setEnabled(true);
    Run();
  });
}

EventLoopWatch::~EventLoopWatch() {
  if (destroyedWhileRunning_ == nullptr) return;
  // Qt's objects may not go while their own signal is being delivered: they go once the event
  // loop has left this call, and stay quiet until then.
  *destroyedWhileRunning_ = true;
  notifier_->setEnabled(false);
  again_->stop();
  notifier_.release()->deleteLater();
  again_.release()->deleteLater();
}

void EventLoopWatch::Run() {
  bool destroyed = false;
  destroyedWhileRunning_ = &destroyed;
  // A copy: the watch, and with it the function, may be gone when it returns.
  const std::function<void()> onReadable = onReadable_;
  onReadable();
  if (!destroyed) destroyedWhileRunning_ = nullptr;
}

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
