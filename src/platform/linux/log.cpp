#include "platform/log.h"

#include <cstdio>

namespace stickvane::platform {

void Log(std::string_view what) {
  std::fprintf(stderr, "stickvane: %.*s\n", static_cast<int>(what.size()), what.data());
}

}  // namespace stickvane::platform
