#include "platform/command_line.h"
#include "platform/fake/fake_state.h"
#include "platform/input_notice.h"

namespace stickvane::platform {

bool ApplyCommandLine(int, char*[]) {
  return true;
}

std::string InputNotice() {
  return fake::TheState().inputNotice;
}

}  // namespace stickvane::platform
