#include "platform/running_programs.h"

#include "platform/fake/fake_state.h"

namespace stickvane::platform {

std::vector<RunningProcess> RunningProcesses() {
  ++fake::TheState().processLooks;
  return fake::TheState().running;
}

std::filesystem::path ProfilesFolder() {
  return fake::TheState().profilesFolder;
}

}  // namespace stickvane::platform
