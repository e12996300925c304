// Qt ends the process (abort, "Reinstalling the application may fix this problem.") when its
// platform cannot start. The X11 platform's usual cause, no display to connect to, is found
// here first and becomes an error the program reports and exits on.
// No Qt header here: Xlib's macros (Status, Bool, CursorShape) break them.
#include "ui/qt/display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stickvane::ui::qt {

namespace {

// Whether Qt will start its X11 platform, as it chooses: QT_QPA_PLATFORM first, then a Wayland
// session's own display, else X11.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool StartsOnX11() {
  const std::string_view platform = Variable("QT_QPA_PLATFORM");
  if (!platform.empty()) return platform.starts_with("xcb");
  return Variable("XDG_SESSION_TYPE") != "wayland" || Variable("WAYLAND_DISPLAY").empty();
}

}  // namespace

void CheckDisplay() {
  if (!StartsOnX11()) return;
  Display* display = XOpenDisplay(nullptr);
  if (display != nullptr) {
    XCloseDisplay(display);
    return;
  }
  const std::string_view name = Variable("DISPLAY");
  throw std::runtime_error("cannot open display " +
                           std::string(name.empty() ? "(DISPLAY is not set)" : name));
}

}  // namespace stickvane::ui::qt
