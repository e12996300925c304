#include "platform/fake/fake_state.h"
#include "platform/hook_watch.h"

namespace stickvane::platform {

std::optional<CursorPoint> CursorPosition() {
  return CursorPoint{fake::TheState().pointerX, fake::TheState().pointerY};
}

void WriteDebugLine(std::string_view line) {
  fake::Record("debug " + std::string(line));
}

}  // namespace stickvane::platform
