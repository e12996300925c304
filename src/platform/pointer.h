#pragma once
// Absolute pointer moves injected into the desktop's input; the installed mouse hook sees the
// move before the call returns.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/pointer.cpp  through the session's input source: a warp for the X11 source, the
//                      kernel source's own pointer (and its uinput pointer, uinput_pointer.cpp)
//                      for the kernel source
//   win32/pointer.cpp  SendInput
//   fake/pointer.cpp   moves the fake pointer, which the installed hook sees
#include "emulation/devices.h"

namespace stickvane::platform {

class SystemPointer final : public PointerInjector {
 public:
  void MoveAbsolute(const AbsoluteMove& move) override;
};

}  // namespace stickvane::platform
