// Windows' hooks see every event of the desktop: there is nothing to tell.
#include "platform/input_notice.h"

namespace stickvane::platform {

std::string InputNotice() {
  return {};
}

}  // namespace stickvane::platform
