#include "app/program_options.h"

#include <string_view>

#include "platform/command_line.h"
#include "platform/running_programs.h"
#include "platform/utf8_path.h"

namespace stickvane {

ProgramOptions TakeProgramOptions(std::vector<std::string>& arguments) {
  constexpr std::string_view kConfig = "--config";
  ProgramOptions options;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == kConfig) {
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
        options.error = "--config needs the name of a configuration file";
        return options;
      }
      options.startConfig = arguments[++i];
    } else if (argument.starts_with(std::string(kConfig) + "=")) {
      options.startConfig = argument.substr(kConfig.size() + 1);
      if (options.startConfig->empty()) {
        options.error = "--config needs the name of a configuration file";
        return options;
      }
    } else {
      rest.push_back(argument);
    }
  }
  arguments = std::move(rest);
  return options;
}

std::string UsageText() {
  const platform::CommandLineHelp help = platform::PlatformCommandLineHelp();
  const std::filesystem::path folder = platform::ProfilesFolder();
  return "usage: " + help.programName + help.synopsis + " [--config FILE] [--help] [--version]\n" +
         help.options +
         "  --config FILE   load this configuration at start, as \"Load config\" does\n"
         "  --help          show this help and end\n"
         "  --version       show the version and end\n"
         "\n"
         "Profiles: a configuration named after a game's program file (IL-2.exe.qvx)\n"
         "in " +
         (folder.empty() ? std::string("(no folder: no home folder is known)")
                         : platform::Utf8Of(folder)) +
         " is in force while that game runs.\n"
         "Manual: " +
         help.manual + "\n";
}

std::string VersionText() {
  return "Stickvane " STICKVANE_VERSION "\n";
}

}  // namespace stickvane
