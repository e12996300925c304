#include "platform/linux/screen_metrics.h"

#include "hook/system_metrics.h"
#include "hook/win_types.h"

namespace stickvane::platform {

namespace {
// Written and read on the user-interface thread only, where the hook procedures run.
ScreenRect gPrimary;
}  // namespace

void SetPrimaryScreen(const ScreenRect& screen) {
  gPrimary = screen;
}

ScreenRect PrimaryScreen() {
  return gPrimary;
}

}  // namespace stickvane::platform

// Exported by the program for the hook library, which Windows would serve from user32.
extern "C" int GetSystemMetrics(int index) {
  const stickvane::platform::ScreenRect& screen = stickvane::platform::gPrimary;
  if (index == stickvane::win::SM_CXSCREEN) return screen.width;
  if (index == stickvane::win::SM_CYSCREEN) return screen.height;
  return 0;
}
