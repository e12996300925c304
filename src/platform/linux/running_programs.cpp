#include "platform/running_programs.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

namespace stickvane::platform {

namespace {

// What was read of each process, by its id: a look every second reads only the processes that
// started since the looks before. A process is read on the first two looks that see it: one
// caught between its fork and its exec is still its parent on the first.
struct KnownProcess {
  RunningProcess process;
  int reads = 0;
};
constexpr int kReadsOfAProcess = 2;

std::map<int, KnownProcess>& Known() {
  static std::map<int, KnownProcess> known;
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
  // Another user's process keeps its executable to itself, and one run from memory
  // ("memfd:...") has no file: then its command line names it. A file replaced while the program
  // runs (an update) is still the program's.
  char target[4096];
  const ssize_t length = ::readlink((folder + "/exe").c_str(), target, sizeof target - 1);
  constexpr std::string_view kReplaced = " (deleted)";
  const std::string_view link(target, length > 0 ? static_cast<std::size_t>(length) : 0);
  if (link.starts_with('/') && !link.starts_with("/memfd:")) {
    process.executable = link;
    if (process.executable.ends_with(kReplaced))
      process.executable.resize(process.executable.size() - kReplaced.size());
  } else if (!process.arguments.empty()) {
    process.executable = process.arguments.front();
  }
  return process;
}

}  // namespace

std::vector<RunningProcess> RunningProcesses() {
  std::map<int, KnownProcess>& known = Known();
  std::set<int> seen;
  if (DIR* proc = ::opendir("/proc")) {
    while (const dirent* entry = ::readdir(proc)) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      if (end == entry->d_name || *end != '\0' || pid <= 0) continue;
      seen.insert(static_cast<int>(pid));
    }
    ::closedir(proc);
  }
  std::vector<RunningProcess> running;
  for (auto it = known.begin(); it != known.end();) {
    it = seen.contains(it->first) ? std::next(it) : known.erase(it);
  }
  for (const int pid : seen) {
    KnownProcess& process = known[pid];
    if (process.reads < kReadsOfAProcess) {
      process.process = ReadProcess(pid);
      ++process.reads;
    }
    if (!process.process.executable.empty()) running.push_back(process.process);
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
