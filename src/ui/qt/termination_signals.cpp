#include "ui/qt/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <utility>

#include "ui/application.h"

namespace stickvane::ui::qt {

namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};
// Which of them the program took, rather than finding them ignored.
std::array<bool, kSignals.size()> gTaken{};
bool gCaught = false;

// A signal handler may do next to nothing; it writes a byte that the event loop reads. Until
// the loop can read it there is no pipe, and the handler ends the program.
int gPipe[2] = {-1, -1};
std::atomic<int> gWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");
// A plain pointer: should the process end through exit() (Qt's own answer to a broken display
// connection), no Qt object is left in static storage to be destroyed after Qt's own.
QSocketNotifier* gNotifier = nullptr;

extern "C" void OnTerminationSignal(int) {
  const int writeEnd = gWriteEnd.load();
  if (writeEnd < 0) ::_exit(0);
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
}

void Drain() {
  char bytes[16];
  while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

void CatchTerminationSignals() {
  if (gCaught) return;
  gCaught = true;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction before {};
    gTaken[i] = sigaction(kSignals[i], nullptr, &before) == 0 && before.sa_handler != SIG_IGN &&
                sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

void WatchTerminationSignals() {
  CatchTerminationSignals();
  if (gNotifier) return;
  if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  gNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read);
  QObject::connect(gNotifier, &QSocketNotifier::activated, [] {
    Drain();
    // Ends every loop, nested ones (a message box) included; start-up then runs to its end
    // and the program stops before showing its window.
    if (Application* application = Application::Instance()) application->Terminate();
  });
  gWriteEnd.store(gPipe[1]);
}

void StopWatchingTerminationSignals() {
  if (!gCaught) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (std::exchange(gTaken[i], false)) std::signal(kSignals[i], SIG_DFL);
  }
  gCaught = false;
  gWriteEnd.store(-1);
  if (!gNotifier) return;
  delete std::exchange(gNotifier, nullptr);
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

}  // namespace stickvane::ui::qt
