#include "platform/running_programs.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace stickvane::platform {

namespace {

// What was read of each process, by its id: a look every second reads only the processes that
// started since the last one.
std::map<int, RunningProcess>& Known() {
  static std::map<int, RunningProcess> known;
  return known;
}

RunningProcess ReadProcess(int pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  RunningProcess process;
  std::ifstream cmdline(folder + "/cmdline", std::ios::binary);
  const std::string words{std::istreambuf_iterator<char>(cmdline),
                          std::istreambuf_iterator<char>()};
  for (std::size_t start = 0; start < words.size();) {
    const std::size_t end = words.find('\0', start);
    process.arguments.push_back(words.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Another user's process keeps its executable to itself; its command line names it.
  char target[4096];
  const ssize_t length = ::readlink((folder + "/exe").c_str(), target, sizeof target - 1);
  if (length > 0) {
    process.executable.assign(target, static_cast<std::size_t>(length));
  } else if (!process.arguments.empty()) {
    process.executable = process.arguments.front();
  }
  return process;
}

}  // namespace

std::vector<RunningProcess> RunningProcesses() {
  std::map<int, RunningProcess>& known = Known();
  std::set<int> seen;
  if (DIR* proc = ::opendir("/proc")) {
    while (const dirent* entry = ::readdir(proc)) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      if (end == entry->d_name || *end != '\0' || pid <= 0) continue;
      seen.insert(static_cast<int>(pid));
      if (!known.contains(static_cast<int>(pid)))
        known.emplace(static_cast<int>(pid), ReadProcess(static_cast<int>(pid)));
    }
    ::closedir(proc);
  }
  std::vector<RunningProcess> running;
  for (auto it = known.begin(); it != known.end();) {
    if (!seen.contains(it->first)) {
      it = known.erase(it);
      continue;
    }
    // A process that had not yet been given its command line when it was first read.
    if (it->second.arguments.empty()) it->second = ReadProcess(it->first);
    if (!it->second.executable.empty()) running.push_back(it->second);
    ++it;
  }
  return running;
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
