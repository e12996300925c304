#include "platform/linux/x_display.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace stickvane::platform::x11 {

namespace {

std::atomic_flag gEnding = ATOMIC_FLAG_INIT;

int OnBrokenConnection(Display*) {
  // Once, whichever connection broke first and on whichever thread.
  if (!gEnding.test_and_set()) {
    constexpr char kLine[] = "stickvane: the connection to the X server was lost\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kLine, std::strlen(kLine));
  }
  std::_Exit(1);
}

}  // namespace

Display* OpenDisplay(const char* name) {
  XSetIOErrorHandler(&OnBrokenConnection);
  return XOpenDisplay(name);
}

}  // namespace stickvane::platform::x11
