#pragma once
// The processes a /proc file system shows, looked at again and again (once a second, by the
// profiles): each is read in full on the first two looks that see it, and again when it has become
// another program: an exec (a launcher's wrapper becoming the game, seconds after it started), or
// a new process of another program under a reused id.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/running_programs.h"

namespace stickvane::platform {

class ProcProcesses {
 public:
  explicit ProcProcesses(std::string root) : root_(std::move(root)) {}

  // Every process running now whose executable is known.
  std::vector<RunningProcess> Look();

 private:
  struct Known {
    // What tells one program from the next under the same id: the executable's link, one
    // system call a process a look. (The status line would tell a new process of the same
    // program from the old one too, but reading it costs three, and a process id comes round
    // again only after many others: one that ended is forgotten at the next look.)
    std::string link;
    int reads = 0;
    RunningProcess process;
  };
  // `link`: the target of the process's exe link, empty when it cannot be read. Nothing when
  // the command line cannot be read.
  std::optional<RunningProcess> Read(const std::string& folder, const std::string& link) const;

  std::string root_;
  std::map<int, Known> known_;
};

}  // namespace stickvane::platform
