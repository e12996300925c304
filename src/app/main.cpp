#include <string>
#include <vector>

#include "app/program.h"
#include "app/program_options.h"
#include "platform/command_line.h"
#include "platform/library.h"

int main(int argc, char* argv[]) {
  stickvane::platform::SetStartPath(argc > 0 ? argv[0] : nullptr);
  std::vector<std::string> arguments = stickvane::platform::ProgramArguments(argc, argv);
  const stickvane::ProgramOptions options = stickvane::TakeProgramOptions(arguments);
  const auto refuse = [](const std::string& why) {
    stickvane::platform::ShowCommandLineText("stickvane: " + why + "\n" + stickvane::UsageText(),
                                             true);
    return 2;
  };
  if (!options.error.empty()) return refuse(options.error);
  // What is left is the platform's.
  std::vector<char*> rest{argc > 0 ? argv[0] : nullptr};
  for (std::string& argument : arguments) rest.push_back(argument.data());
  rest.push_back(nullptr);
  if (const std::string error =
          stickvane::platform::ApplyCommandLine(static_cast<int>(rest.size()) - 1, rest.data());
      !error.empty()) {
    return refuse(error);
  }
  if (options.help || options.version) {
    stickvane::platform::ShowCommandLineText(
        options.help ? stickvane::UsageText() : stickvane::VersionText(), false);
    return 0;
  }
  return stickvane::RunProgram(options);
}
