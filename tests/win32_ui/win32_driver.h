#pragma once
// What the Win32-only checks share with the driver of the shared ones.
#include <windows.h>

#include "toolkit_driver.h"

namespace stickvane::ui::toolkit_test {

// A window's place inside its parent's client area (a top-level window's on the screen).
Rect NativeBounds(HWND window);

HFONT FontOf(HWND window);

}  // namespace stickvane::ui::toolkit_test
