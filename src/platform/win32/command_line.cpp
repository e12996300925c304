// Windows' hooks see every event of the desktop: there is no input source to choose.
#include "platform/command_line.h"

namespace stickvane::platform {

bool ApplyCommandLine(int, char*[]) {
  return true;
}

}  // namespace stickvane::platform
