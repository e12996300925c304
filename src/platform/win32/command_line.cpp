// Windows' hooks see every event of the desktop: there is no source to choose and nothing to
// tell.
#include "platform/command_line.h"
#include "platform/input_notice.h"

namespace stickvane::platform {

bool ApplyCommandLine(int, char*[]) {
  return true;
}

std::string InputNotice() {
  return {};
}

}  // namespace stickvane::platform
