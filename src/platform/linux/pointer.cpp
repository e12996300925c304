#include "platform/pointer.h"

#include "platform/linux/x11_input_source.h"

namespace stickvane::platform {

void SystemPointer::MoveAbsolute(const AbsoluteMove& move) {
  // Re-centring is asked for by keys the hooks saw, so the hooks' X connection is open
  // whenever a move can be wanted; without it there is no screen to move on.
  if (x11::InputSource* source = x11::InputSource::Current()) source->InjectAbsoluteMove(move);
}

}  // namespace stickvane::platform
