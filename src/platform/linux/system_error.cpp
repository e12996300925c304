#include "platform/linux/system_error.h"

#include <cstdio>
#include <system_error>

#include "platform/hook_watch.h"

namespace stickvane::platform {

std::string SystemErrorText(int errnum) {
  return std::system_category().message(errnum);
}

void LogFailure(std::string_view what) {
  WriteDebugLine("stickvane: " + std::string(what));
}

void LogSystemFailure(std::string_view what, int errnum) {
  LogFailure(std::string(what) + ": " + SystemErrorText(errnum));
}

void WriteDebugLine(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace stickvane::platform
