#include "ui/qt/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <utility>

#include "ui/application.h"

namespace stickvane::ui::qt {

namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing; it writes a byte that the event loop reads.
int gPipe[2] = {-1, -1};
// A plain pointer: should the process end through exit() (Qt's own answer to a broken display
// connection), no Qt object is left in static storage to be destroyed after Qt's own.
QSocketNotifier* gNotifier = nullptr;

extern "C" void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(gPipe[1], &byte, 1);
}

void Drain() {
  char bytes[16];
  while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

void WatchTerminationSignals() {
  if (gNotifier) return;
  if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  gNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read);
  QObject::connect(gNotifier, &QSocketNotifier::activated, [] {
    Drain();
    // Ends every loop, nested ones (a message box) included; start-up then runs to its end
    // and the program stops before showing its window.
    if (Application* application = Application::Instance()) application->Terminate();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

void StopWatchingTerminationSignals() {
  if (!gNotifier) return;
  for (int signal : kSignals) std::signal(signal, SIG_DFL);
  delete std::exchange(gNotifier, nullptr);
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

}  // namespace stickvane::ui::qt
