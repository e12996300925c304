#pragma once
// Owners for the X connection and the replies Xlib hands out, each released once.
#include <X11/Xlib.h>

#include <memory>

namespace stickvane::platform::x11 {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A reply freed with XFree.
struct XFreeDeleter {
  void operator()(void* data) const { XFree(data); }
};
template <typename T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

}  // namespace stickvane::platform::x11
