#pragma once
// The program's own options, taken off the command line before the platform reads the rest.
#include <optional>
#include <string>
#include <vector>

namespace stickvane {

struct ProgramOptions {
  // --config FILE (or --config=FILE): a configuration loaded at start, after the default preset
  // and before the first tick, as "Load config" loads it.
  std::optional<std::string> startConfig;
  // Why the command line cannot be taken; empty when it can.
  std::string error;
};

// Takes the program's options out of `arguments` (without the program's name), leaving the
// others in their order for the platform.
ProgramOptions TakeProgramOptions(std::vector<std::string>& arguments);

}  // namespace stickvane
