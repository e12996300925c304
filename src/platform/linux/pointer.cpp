#include "platform/pointer.h"

#include "platform/linux/input_source_dispatch.h"

namespace stickvane::platform {

void SystemPointer::MoveAbsolute(const AbsoluteMove& move) {
  InjectIntoInputSource(move);
}

}  // namespace stickvane::platform
