#include "platform/input_notice.h"

#include "platform/fake/fake_state.h"

namespace stickvane::platform {

std::string InputNotice() {
  return fake::TheState().inputNotice;
}

}  // namespace stickvane::platform
