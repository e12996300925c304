#include "platform/command_line.h"

#include <cstdio>
#include <string_view>

#include "platform/linux/input_source_choice.h"

namespace stickvane::platform {

bool ApplyCommandLine(int argc, char* argv[]) {
  constexpr std::string_view kInput = "--input=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kInput)) {
      if (const auto kind = InputSourceNamed(argument.substr(kInput.size()))) {
        ChooseInputSource(*kind);
        continue;
      }
    }
    std::fprintf(stderr,
                 "stickvane: unknown argument '%s'\n"
                 "usage: stickvane [--input=x11|evdev] [--config FILE]\n"
                 "  --input=x11    read the mouse and keyboard through the X server\n"
                 "  --input=evdev  read them from /dev/input (Wayland sessions; needs the input "
                 "group)\n"
                 "  --config FILE  load this configuration at start\n",
                 argv[i]);
    return false;
  }
  return true;
}

}  // namespace stickvane::platform
