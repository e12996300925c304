#include "platform/linux/warp_watch.h"

#include <X11/Xproto.h>
#include <X11/extensions/XI2proto.h>

#include "platform/handle_owner.h"

namespace stickvane::platform::x11 {

namespace {

using RangeOwner = HandleOwner<XRecordRange*, XFree>;

}  // namespace

std::unique_ptr<WarpWatch> WarpWatch::Open(Display* control, int xinputOpcode) {
  int major = 0;
  int minor = 0;
  if (!XRecordQueryVersion(control, &major, &minor)) return nullptr;
  DisplayPtr data(OpenDisplay(DisplayString(control)));
  if (!data) return nullptr;

  // The core request and XInput 2's own, from every client, present and future.
  RangeOwner core(XRecordAllocRange());
  RangeOwner xinput(XRecordAllocRange());
  if (!core || !xinput) return nullptr;
  core->core_requests.first = X_WarpPointer;
  core->core_requests.last = X_WarpPointer;
  xinput->ext_requests.ext_major.first = static_cast<unsigned char>(xinputOpcode);
  xinput->ext_requests.ext_major.last = static_cast<unsigned char>(xinputOpcode);
  xinput->ext_requests.ext_minor.first = X_XIWarpPointer;
  xinput->ext_requests.ext_minor.last = X_XIWarpPointer;
  XRecordRange* ranges[] = {core.get(), xinput.get()};
  XRecordClientSpec clients = XRecordAllClients;

  XRecordContext context = 0;
  {
    // A server may refuse recording to some clients; that is no reason to end the program.
    ErrorTrap trap(control);
    context = XRecordCreateContext(control, 0, &clients, 1, ranges, 2);
    if (trap.Failed()) context = 0;
  }
  if (context == 0) return nullptr;

  std::unique_ptr<WarpWatch> watch(new WarpWatch(control, std::move(data), context));
  if (!XRecordEnableContextAsync(watch->data_.get(), context, &Intercept,
                                 reinterpret_cast<XPointer>(watch.get()))) {
    return nullptr;
  }
  XFlush(watch->data_.get());
  return watch;
}

WarpWatch::WarpWatch(Display* control, DisplayPtr data, XRecordContext context)
    : control_(control), data_(std::move(data)), context_(context) {}

WarpWatch::~WarpWatch() {
  // The context belongs to the control connection; the data connection only carries its data.
  XRecordDisableContext(control_, context_);
  XRecordFreeContext(control_, context_);
  XFlush(control_);
}

bool WarpWatch::TakeWarps() {
  XRecordProcessReplies(data_.get());
  const bool warped = warped_;
  warped_ = false;
  return warped;
}

void WarpWatch::Intercept(XPointer self, XRecordInterceptData* data) {
  if (data->category == XRecordFromClient) reinterpret_cast<WarpWatch*>(self)->warped_ = true;
  XRecordFreeData(data);
}

}  // namespace stickvane::platform::x11
