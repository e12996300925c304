#pragma once
// The X connection's owner, and a guard for requests that may fail.
#include <X11/Xlib.h>

#include "platform/handle_owner.h"

namespace stickvane::platform::x11 {

// Opens a connection of the program's own. Xlib ends the process when a connection breaks (the
// server went away, as when a desktop session ends) by calling exit(), which would run the
// program's static destructors at any point, in the middle of its shutdown too: the first broken
// connection instead ends it at once, with status 1 and one line on standard error.
Display* OpenDisplay(const char* name);

using DisplayPtr = HandleOwner<Display*, XCloseDisplay>;

// Xlib's default answer to an error is to end the process. While a trap lives, errors are
// counted instead: for requests that can race with a change on the server (an output unplugged
// between two RandR requests).
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);  // earlier requests' errors are not ours to catch
    errors_ = 0;
    previous_ = XSetErrorHandler(&Count);
  }
  ~ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  bool Failed() {
    XSync(display_, False);
    return errors_ > 0;
  }

 private:
  static int Count(Display*, XErrorEvent*) {
    ++errors_;
    return 0;
  }

  static inline int errors_ = 0;
  Display* display_;
  XErrorHandler previous_;
};

}  // namespace stickvane::platform::x11
