#include "platform/command_line.h"

#include <cstdio>

namespace stickvane::platform {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

std::string ApplyCommandLine(int, char*[]) {
  return {};
}

CommandLineHelp PlatformCommandLineHelp() {
  return {"stickvane", "", "", "the README"};
}

void ShowCommandLineText(const std::string& text, bool fault) {
  std::fputs(text.c_str(), fault ? stderr : stdout);
}

}  // namespace stickvane::platform
