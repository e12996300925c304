#include "platform/log.h"

#include <windows.h>

#include <string>

namespace stickvane::platform {

void Log(std::string_view what) {
  std::string line = "stickvane: ";
  line += what;
  line += '\n';
  OutputDebugStringA(line.c_str());
}

}  // namespace stickvane::platform
