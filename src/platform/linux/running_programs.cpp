#include "platform/running_programs.h"

#include <cstdlib>

#include "platform/linux/proc_processes.h"

namespace stickvane::platform {

std::vector<RunningProcess> RunningProcesses() {
  static ProcProcesses processes("/proc");
  return processes.Look();
}

std::filesystem::path ProfilesFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/')
    return std::filesystem::path(config) / "stickvane/profiles";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / ".config/stickvane/profiles";
  return {};
}

}  // namespace stickvane::platform
