#include "platform/linux/system_error.h"

#include <system_error>

#include "platform/log.h"

namespace stickvane::platform {

std::string SystemErrorText(int errnum) {
  return std::system_category().message(errnum);
}

void LogSystemFailure(std::string_view what, int errnum) {
  Log(std::string(what) + ": " + SystemErrorText(errnum));
}

}  // namespace stickvane::platform
