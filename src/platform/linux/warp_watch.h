#pragma once
// A pointer warped by a client (a game centring it, a script) makes no input event: XInput 2
// reports only what devices do. The RECORD extension tells us of every warp request instead,
// so that the pointer's position need only be asked for when something moved it.
#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <memory>

#include "platform/linux/x_display.h"

namespace stickvane::platform::x11 {

class WarpWatch {
 public:
  // Nothing when the server lacks RECORD or refuses us a context; the caller then has to ask
  // where the pointer is every time it needs to know.
  static std::unique_ptr<WarpWatch> Open(Display* control, int xinputOpcode);
  ~WarpWatch();
  WarpWatch(const WarpWatch&) = delete;
  WarpWatch& operator=(const WarpWatch&) = delete;

  // Reads what the server has recorded so far, without waiting; true when a client asked for a
  // warp since the last call. The request has been carried out by the time it is recorded.
  bool TakeWarps();
  // The recorded data's connection: readable when there is something to take.
  int Descriptor() const { return XConnectionNumber(data_.get()); }

 private:
  WarpWatch(Display* control, DisplayPtr data, XRecordContext context);
  static void Intercept(XPointer self, XRecordInterceptData* data);

  Display* control_;
  // Recorded data comes over a connection of its own, which does nothing else.
  DisplayPtr data_;
  XRecordContext context_;
  bool warped_ = false;
};

}  // namespace stickvane::platform::x11
