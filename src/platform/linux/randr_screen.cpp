#include "platform/linux/randr_screen.h"

#include <X11/extensions/Xrandr.h>

#include "platform/handle_owner.h"
#include "platform/linux/x_display.h"

namespace stickvane::platform::x11 {

namespace {

using ResourcesOwner = HandleOwner<XRRScreenResources*, XRRFreeScreenResources>;
using OutputOwner = HandleOwner<XRROutputInfo*, XRRFreeOutputInfo>;
using CrtcOwner = HandleOwner<XRRCrtcInfo*, XRRFreeCrtcInfo>;

}  // namespace

ScreenRect ReadPrimaryScreen(Display* display, bool haveRandr) {
  const int screen = DefaultScreen(display);
  const ScreenRect whole{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
  if (!haveRandr) return whole;

  const Window root = RootWindow(display, screen);
  ErrorTrap trap(display);
  const RROutput primary = XRRGetOutputPrimary(display, root);
  if (primary == None) return whole;
  // The current configuration, without asking the hardware to probe again (which can take
  // a noticeable time on real monitors).
  const ResourcesOwner resources(XRRGetScreenResourcesCurrent(display, root));
  if (!resources) return whole;
  const OutputOwner output(XRRGetOutputInfo(display, resources.get(), primary));
  if (!output || output->crtc == None) return whole;
  const CrtcOwner crtc(XRRGetCrtcInfo(display, resources.get(), output->crtc));
  if (!crtc || crtc->width == 0 || crtc->height == 0 || trap.Failed()) return whole;
  // A rotated output's size is already given as it lies on the screen.
  return {crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
}

}  // namespace stickvane::platform::x11
