#include "platform/hook_watch.h"
#include "platform/fake/fake_state.h"

namespace stickvane::platform {

std::optional<CursorPoint> CursorPosition() {
  return CursorPoint{fake::TheState().pointerX, fake::TheState().pointerY};
}

void WriteDebugLine(std::string_view line) {
  fake::Record("debug " + std::string(line));
}

}  // namespace stickvane::platform
