#include "ui/timer.h"

#include "ui/backend.h"

namespace stickvane::ui {

Timer::~Timer() {
  if (running_) backend::StopTimer(*this);
}

void Timer::SetInterval(int ms) {
  if (interval_ == ms) return;
  interval_ = ms;
  Update();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Update();
}

void Timer::SetOnTimer(NotifyEvent handler) {
  onTimer_ = std::move(handler);
  Update();
}

void Timer::SetPrecise(bool precise) {
  if (precise_ == precise) return;
  precise_ = precise;
  Update();
}

void Timer::Update() {
  if (running_) backend::StopTimer(*this);
  running_ = enabled_ && interval_ > 0 && onTimer_;
  if (running_) backend::StartTimer(*this);
}

std::int64_t Timer::ClockMs() {
  return backend::ClockMs();
}

void Timer::Tick() {
  if (!running_) return;
  // A copy, so a handler that replaces the handler does not destroy the running one.
  NotifyEvent handler = onTimer_;
  handler(this);
}

}  // namespace stickvane::ui
