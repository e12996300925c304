#include "platform/log.h"

#include <string>

#include "platform/fake/fake_state.h"

namespace stickvane::platform {

void Log(std::string_view what) {
  fake::Record("debug stickvane: " + std::string(what));
}

}  // namespace stickvane::platform
