#pragma once
// A timer whose ticks arrive as messages through the message loop, so they run between (or
// nested inside) other handlers, never beside them. It runs while it is enabled, has a positive
// interval and a handler; any change of these restarts its count.
#include <cstdint>
#include <string>

#include "ui/component.h"

namespace stickvane::ui {

class Timer : public Component {
 public:
  explicit Timer(std::string name = "Timer") : Component(std::move(name)) {}
  ~Timer() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetOnTimer(NotifyEvent handler);
  // Kept to the millisecond where the system's message timers are coarser (Windows' keep
  // about 15 ms), at a price: a modal box or dialog of the system's own holds its ticks back
  // until it closes.
  bool Precise() const { return precise_; }
  void SetPrecise(bool precise);

  bool Running() const { return running_; }

  // Called by the backend for each tick.
  void Tick();

  // Milliseconds on the clock the timers keep, from an arbitrary start: for the real time
  // between two ticks, which may be longer than their interval.
  static std::int64_t ClockMs();

 private:
  void Update();

  int interval_ = 1000;
  bool enabled_ = true;
  NotifyEvent onTimer_;
  bool running_ = false;
  bool precise_ = false;
};

}  // namespace stickvane::ui
