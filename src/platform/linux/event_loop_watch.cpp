#include "platform/linux/event_loop_watch.h"

#include <QSocketNotifier>
#include <QTimer>

namespace stickvane::platform {

EventLoopWatch::EventLoopWatch(int fd, std::function<void()> onReadable, int intervalMs,
                               std::function<void()> onTimer)
    : notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)),
      timer_(std::make_unique<QTimer>()) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                   [callback = std::move(onReadable)] { callback(); });
  QObject::connect(timer_.get(), &QTimer::timeout, [callback = std::move(onTimer)] { callback(); });
  timer_->start(intervalMs);
}

EventLoopWatch::~EventLoopWatch() = default;

}  // namespace stickvane::platform
