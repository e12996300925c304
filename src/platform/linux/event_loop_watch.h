#pragma once
// The Linux program runs on Qt's event loop; this is how the input sources take their turn in
// it. Kept apart from them because the X11 headers' macros break Qt's headers.
#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace stickvane::platform {

// While it lives, calls `onReadable` on the thread that created it whenever `fd` has data to
// read, and once more after each RunAgainSoon() or RestThenRun(). It may be destroyed from
// inside `onReadable` (a device that went away while it was read).
class EventLoopWatch {
 public:
  EventLoopWatch(int fd, std::function<void()> onReadable);
  ~EventLoopWatch();
  EventLoopWatch(const EventLoopWatch&) = delete;
  EventLoopWatch& operator=(const EventLoopWatch&) = delete;

  // For work left over that the descriptor will not announce again: `onReadable` runs once
  // more after the event loop has had its turn (timers, windows), not before.
  void RunAgainSoon();
  // Stops watching the descriptor for `ms` milliseconds, then runs `onReadable` once and
  // watches again: data that trickles in is then handled a handful at a time instead of with a
  // wake-up each.
  void RestThenRun(int ms);
  // True while the event loop looks at the descriptor on each of its turns: then what is there
  // now will be handled this turn, and looking again would find the same.
  bool Watching() const;

 private:
  void Run();

  std::function<void()> onReadable_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> again_;
  // While `onReadable_` runs: set when the watch is destroyed meanwhile.
  bool* destroyedWhileRunning_ = nullptr;
};

}  // namespace stickvane::platform
