#include "app/program_options.h"

#include <string_view>

namespace stickvane {

ProgramOptions TakeProgramOptions(std::vector<std::string>& arguments) {
  constexpr std::string_view kConfig = "--config";
  ProgramOptions options;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == kConfig) {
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

}  // namespace stickvane
