#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/program_options.h"
#include "platform/command_line.h"
#include "platform/library.h"

int main(int argc, char* argv[]) {
  stickvane::platform::SetStartPath(argc > 0 ? argv[0] : nullptr);
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const stickvane::ProgramOptions options = stickvane::TakeProgramOptions(arguments);
  if (!options.error.empty()) {
    std::fprintf(stderr, "stickvane: %s\n", options.error.c_str());
    return 2;
  }
  // What is left is the platform's.
  std::vector<char*> rest{argc > 0 ? argv[0] : nullptr};
  for (std::string& argument : arguments) rest.push_back(argument.data());
  rest.push_back(nullptr);
  if (!stickvane::platform::ApplyCommandLine(static_cast<int>(rest.size()) - 1, rest.data())) {
    return 2;
  }
  return stickvane::RunProgram(options);
}
