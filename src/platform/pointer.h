#pragma once
// Absolute pointer moves injected into the desktop's input; the installed mouse hook sees the
// move before the call returns.
#include "emulation/emulation_tick.h"

namespace stickvane::platform {

class SystemPointer final : public PointerInjector {
 public:
  void MoveAbsolute(const AbsoluteMove& move) override;
};

}  // namespace stickvane::platform
