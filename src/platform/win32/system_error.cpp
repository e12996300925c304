#include "platform/win32/system_error.h"

#include <windows.h>

#include "platform/log.h"

namespace stickvane::platform {

std::string SystemErrorText(unsigned long error) {
  char buffer[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, buffer, static_cast<DWORD>(sizeof buffer), nullptr);
  while (length > 0 &&
         (buffer[length - 1] == '\n' || buffer[length - 1] == '\r' || buffer[length - 1] == ' ')) {
    --length;
  }
  if (length == 0) return "error " + std::to_string(error);
  return std::string(buffer, length) + " (error " + std::to_string(error) + ")";
}

void LogSystemFailure(std::string_view what, unsigned long error) {
  Log(std::string(what) + ": " + SystemErrorText(error));
}

}  // namespace stickvane::platform
