#include "platform/command_line.h"

#include <cstdio>
#include <string_view>

#include "platform/linux/input_source_choice.h"

namespace stickvane::platform {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

std::string ApplyCommandLine(int argc, char* argv[]) {
  constexpr std::string_view kInput = "--input=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kInput)) {
      if (const auto kind = InputSourceNamed(argument.substr(kInput.size()))) {
        ChooseInputSource(*kind);
        continue;
      }
    }
    return "unknown argument '" + std::string(argument) + "'";
  }
  return {};
}

CommandLineHelp PlatformCommandLineHelp() {
  return {"stickvane", " [--input=x11|evdev]",
          "  --input=x11     read the mouse and keyboard through the X server\n"
          "  --input=evdev   read them from /dev/input (Wayland sessions; needs the input group)\n",
          "man stickvane"};
}

void ShowCommandLineText(const std::string& text, bool fault) {
  std::fputs(text.c_str(), fault ? stderr : stdout);
}

}  // namespace stickvane::platform
