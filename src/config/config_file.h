#pragma once
// The configuration file: 121 signed decimal integers in file order, one a line, CR LF.
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "config/settings.h"

namespace stickvane {

inline constexpr std::string_view kSaveFailedMessage = "Failed to save config";

// The text Save writes.
std::string FormatConfig(const Settings& settings);

// What a failed load reports: the line at fault (0 when the fault is not on a line, such as a
// file that cannot be opened) and what is wrong there.
struct ConfigLoadError {
  int line = 0;
  std::string reason;
};

struct ConfigLoadResult {
  std::optional<Settings> settings;  // set when the whole file is good
  ConfigLoadError error;             // meaningful when settings is empty
};

// Reads and checks all 121 values before returning anything. Values are separated by any
// white space; percents and the wheel step count are limited to 1..400.
ConfigLoadResult ParseConfig(std::istream& in);
// Opens the file for reading only.
ConfigLoadResult LoadConfigFile(const std::filesystem::path& path);

// "Failed to load config." with the line at fault and that the current configuration is kept.
// `source`, when given, says whose file it was, on a line of its own after the first.
std::string LoadFailureMessage(const ConfigLoadError& error, std::string_view source = {});

// Writes the whole file beside the target and replaces the target in one step. Returns false,
// leaving any old file as it was, when the target is read-only or anything fails.
bool SaveConfigFile(const std::filesystem::path& path, const Settings& settings);

}  // namespace stickvane
