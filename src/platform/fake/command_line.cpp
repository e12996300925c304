#include "platform/command_line.h"

namespace stickvane::platform {

bool ApplyCommandLine(int, char*[]) {
  return true;
}

}  // namespace stickvane::platform
