#include "platform/linux/proc_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <string_view>

#include "platform/handle_owner.h"
#include "platform/posix/unique_fd.h"

namespace stickvane::platform {

namespace {

constexpr int kReadsOfANewProcess = 2;

using DirOwner = HandleOwner<DIR*, ::closedir>;

std::string LinkOf(const std::string& path) {
  char target[4096];
  const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// The whole of a file of /proc. A process that ends while it is read fails the read (ESRCH).
bool ReadWhole(const std::string& path, std::string& text) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return false;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::optional<RunningProcess> ProcProcesses::Read(const std::string& folder,
                                                  const std::string& link) const {
  RunningProcess process;
  std::string words;
  if (!ReadWhole(folder + "/cmdline", words)) return std::nullopt;
  for (std::size_t start = 0; start < words.size();) {
    const std::size_t end = words.find('\0', start);
    process.arguments.push_back(words.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Another user's process keeps its executable to itself, and one run from memory
  // ("memfd:...") has no file: then its command line names it. A file replaced while the program
  // runs (an update) is still the program's.
  constexpr std::string_view kReplaced = " (deleted)";
  if (link.starts_with('/') && !link.starts_with("/memfd:")) {
    process.executable = link;
    if (process.executable.ends_with(kReplaced))
      process.executable.resize(process.executable.size() - kReplaced.size());
  } else if (!process.arguments.empty()) {
    process.executable = process.arguments.front();
  }
  return process;
}

std::vector<RunningProcess> ProcProcesses::Look() {
  std::set<int> seen;
  if (const DirOwner proc{::opendir(root_.c_str())}) {
    while (const dirent* entry = ::readdir(proc.get())) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      if (end == entry->d_name || *end != '\0' || pid <= 0) continue;
      seen.insert(static_cast<int>(pid));
    }
  }
  std::erase_if(known_, [&](const auto& entry) { return !seen.contains(entry.first); });
  std::vector<RunningProcess> running;
  for (const int pid : seen) {
    const std::string folder = root_ + '/' + std::to_string(pid);
    std::string link = LinkOf(folder + "/exe");
    Known& known = known_[pid];
    // A process caught between its fork and its exec is its parent still. An exec of another
    // executable changes the link; Wine starts every Windows program by an exec of the same
    // loader, which changes only the command line, so a process is read on its second look too.
    // The kernel changes the link before it sets out the new command line, so a process that has
    // just become another program is read on two looks again.
    if (known.link != link) known.reads = 0;
    if (known.reads < kReadsOfANewProcess) {
      std::optional<RunningProcess> read = Read(folder, link);
      if (!read) {
        // Ended while it was read, or on its way out: whatever it still is, it is read afresh
        // at the next look that sees it.
        known = Known{};
        continue;
      }
      known.process = std::move(*read);
      known.link = std::move(link);
      ++known.reads;
    }
    if (!known.process.executable.empty()) running.push_back(known.process);
  }
  return running;
}

}  // namespace stickvane::platform
