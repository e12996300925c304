#pragma once
// The primary screen as the X server describes it.
#include <X11/Xlib.h>

#include "platform/linux/screen_metrics.h"

namespace stickvane::platform::x11 {

// The primary RandR output's place and size; the whole X screen when the server has no RandR
// (`haveRandr` false), names no primary output, or the primary output is switched off.
ScreenRect ReadPrimaryScreen(Display* display, bool haveRandr);

}  // namespace stickvane::platform::x11
