#include "platform/hook_watch.h"
#include "platform/fake/fake_state.h"

namespace stickvane::platform {

std::optional<CursorPoint> CursorPosition() {
  return CursorPoint{fake::TheState().pointerX, fake::TheState().pointerY};
}

}  // namespace stickvane::platform
