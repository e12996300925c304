#pragma once
// A mouse's Raw Input record as motion counts: relative devices give their counts; devices that
// report where they are (pen tablets, a virtual machine's tablet, remote desktop) give the
// difference from their last place, scaled from the 0..65535 range onto the desktop's pixels;
// places another program injects (no device) count as one more such device. Nothing the program
// injected itself is motion, in whatever form it comes.
#include <windows.h>

#include <unordered_map>

#include "platform/mouse_motion.h"

namespace stickvane::platform {

class RawMouseMotion {
 public:
  // `desktop` is the size of the area an absolute device's range spans: the virtual desktop
  // with MOUSE_VIRTUAL_DESKTOP, the primary screen without.
  MotionCounts Take(HANDLE device, const RAWMOUSE& mouse, SIZE primary, SIZE virtualDesktop);
  void Forget() { lastPlace_.clear(); }

 private:
  std::unordered_map<HANDLE, POINT> lastPlace_;
};

}  // namespace stickvane::platform
