#pragma once
// The few options the platform takes from the command line (on Linux, which input source reads
// the mouse and the keyboard), and how the program answers on the command line.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/command_line.cpp  --input=x11|evdev (input_source_choice.h); answers on the terminal
//   win32/command_line.cpp  no option; answers in a message box as well
//   fake/command_line.cpp   no option
#include <string>
#include <vector>

namespace stickvane::platform {

// The arguments after the program's name, in UTF-8. On Windows they come from the wide command
// line: `main`'s are in the ANSI code page, which loses every letter outside it.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// Takes the options. Why an argument is not an option of this platform, or empty when all are.
std::string ApplyCommandLine(int argc, char* argv[]);

// This platform's part of the usage text.
struct CommandLineHelp {
  std::string programName;
  std::string synopsis;  // its options in brackets, each with a space before it
  std::string options;   // a line each, "  --name  what it does"
  std::string manual;    // where the manual is
};
CommandLineHelp PlatformCommandLineHelp();

// Shows text the command line asked for, or why it cannot be taken (`fault`), where the user
// who typed it reads it: the standard output or error, and on Windows, where a windowed program
// has no console, a message box as well.
void ShowCommandLineText(const std::string& text, bool fault);

}  // namespace stickvane::platform
