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
  // --help (-h) and --version: the program says what it was asked and ends without starting.
  bool help = false;
  bool version = false;
  // Why the command line cannot be taken; empty when it can.
  std::string error{};
};

// Takes the program's options out of `arguments` (without the program's name), leaving the
// others in their order for the platform.
ProgramOptions TakeProgramOptions(std::vector<std::string>& arguments);

// What --help prints: the options, this platform's among them, where the profiles are kept and
// where the manual is.
std::string UsageText();
// What --version prints.
std::string VersionText();

}  // namespace stickvane
