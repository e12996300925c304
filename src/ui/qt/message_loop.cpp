// The application's event loop, nested processing and message-based timers.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <map>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/timer.h"

namespace stickvane::ui {

namespace {
std::map<Timer*, QTimer*> gTimers;
}  // namespace

namespace backend {

void RunMessageLoop(Application& application) {
  // exit() also ends nested loops (a modal box shown while the program ends), so the main
  // loop may come back before Terminate; it then goes on.
  while (!application.Terminated()) QApplication::exec();
}

void QuitMessageLoop() {
  QCoreApplication::exit(0);
}

void ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitMessage() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::int64_t ClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void StartTimer(Timer& timer) {
  StopTimer(timer);
  auto* native = new QTimer;
  // The default coarse timers may be 5 % late; the emulation tick wants its 50 ms.
  native->setTimerType(Qt::PreciseTimer);
  native->setInterval(timer.Interval());
  QObject::connect(native, &QTimer::timeout, [&timer] { timer.Tick(); });
  gTimers[&timer] = native;
  native->start();
}

void StopTimer(Timer& timer) {
  const auto found = gTimers.find(&timer);
  if (found == gTimers.end()) return;
  QTimer* native = found->second;
  gTimers.erase(found);
  native->stop();
  native->disconnect();
  // The tick handler that stops its own timer is still running inside the timer's signal.
  native->deleteLater();
}

}  // namespace backend
}  // namespace stickvane::ui
