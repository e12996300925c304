#include "platform/hook_watch.h"

#include <cstdio>

namespace stickvane::platform {

// The input sources here call the installed procedures themselves; no system removes them.
std::optional<CursorPoint> CursorPosition() {
  return std::nullopt;
}

void WriteDebugLine(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace stickvane::platform
