// Reports between ticks: with a report interval under the tick's 50 ms, a change of input
// reaches the joystick as soon as the message loop has taken it (a burst whole), and no sooner
// than the interval after the report before. The tick goes on as ever.
#include <cstring>

#include "app/joystick_engine.h"
#include "platform/input_hooks.h"
#include "platform/key_state.h"
#include "ui/application.h"

namespace stickvane {

void JoystickEngine::TellInputNeeds() {
  platform::InputNeeds needs;
  needs.placeMatters = !FollowsMotion();
  if (ReportsBetweenTicks()) needs.reportWithinMs = reportIntervalMs_;
  platform::SetInputNeeds(needs);
}

void JoystickEngine::SetReportInterval(std::int32_t ms) {
  reportIntervalMs_ = ms;
  const bool between = ReportsBetweenTicks();
  ui::Application* application = ui::Application::Instance();
  if (between && application != nullptr) {
    application->SetBeforeWait([this] { InputMayHaveArrived(); });
    return;
  }
  if (application != nullptr) application->SetBeforeWait({});
  reportTimer_.SetEnabled(false);
}

MotionInput JoystickEngine::TakeMotion() {
  const std::int64_t now = ui::Timer::ClockMs();
  const platform::MotionCounts motion = platform::TakeMouseMotion();
  const MotionInput taken{pendingMotion_.dx + motion.dx, pendingMotion_.dy + motion.dy,
                          lastStickMs_ ? static_cast<double>(now - *lastStickMs_) : 0.0};
  pendingMotion_ = {};
  lastStickMs_ = now;
  return taken;
}

void JoystickEngine::InputMayHaveArrived() {
  const InputStatus* status = hooks_.Status();
  // A report already waits for its time.
  if (status == nullptr || reportTimer_.Enabled()) return;
  CatchUpBetweenTicks();
  // A press and its release in one go leave the record as it was; the press still counts.
  bool changed = std::memcmp(status, &inputReported_, sizeof *status) != 0 ||
                 emulation_.buttonTaps.Pending(platform::PressCount);
  if (FollowsMotion()) {
    // The motion moves the stick without changing the record.
    const platform::MotionCounts motion = platform::TakeMouseMotion();
    pendingMotion_.dx += motion.dx;
    pendingMotion_.dy += motion.dy;
    changed = changed || pendingMotion_.dx != 0.0 || pendingMotion_.dy != 0.0;
  }
  if (!changed) return;
  const std::int64_t wait = lastReportMs_ + reportIntervalMs_ - ui::Timer::ClockMs();
  if (wait <= 0) {
    SendInputReport();
    return;
  }
  reportTimer_.SetInterval(static_cast<int>(wait));
  reportTimer_.SetEnabled(true);
}

void JoystickEngine::CatchUpBetweenTicks() {
  // As far as the input needs say: where the mouse's motion moves the stick, the pointer's place
  // moves nothing, and a source need not learn it before the tick.
  platform::CatchUpInput(platform::CatchUpReach::Report);
}

void JoystickEngine::SendInputReport() {
  reportTimer_.SetEnabled(false);
  const InputStatus* status = hooks_.Status();
  if (status == nullptr) return;
  inputReported_ = *status;
  const MotionInput motion = TakeMotion();
  emulation_.buttonTaps.Take(platform::PressCount);
  if (RunInputReport(*status, emulation_, channel_, motion)) lastReportMs_ = ui::Timer::ClockMs();
  // A button shown down for a tap is let go by the next report, which no new input may ask for.
  if (emulation_.buttonTaps.Any()) {
    reportTimer_.SetInterval(reportIntervalMs_);
    reportTimer_.SetEnabled(true);
  }
}

}  // namespace stickvane
