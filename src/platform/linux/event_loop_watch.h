#pragma once
// The Linux program runs on Qt's event loop; this is how the X11 parts take their turn in it.
// Kept apart from them because the X11 headers' macros break Qt's headers.
#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace stickvane::platform {

// While it lives, calls `onReadable` whenever `fd` has data to read and `onTimer` every
// `intervalMs` milliseconds, on the thread that created it.
class EventLoopWatch {
 public:
  EventLoopWatch(int fd, std::function<void()> onReadable, int intervalMs,
                 std::function<void()> onTimer);
  ~EventLoopWatch();
  EventLoopWatch(const EventLoopWatch&) = delete;
  EventLoopWatch& operator=(const EventLoopWatch&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace stickvane::platform
