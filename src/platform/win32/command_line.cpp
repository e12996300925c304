// Windows' hooks see every event of the desktop: there is no input source to choose, and the
// arguments are read from the wide command line.
#include "platform/command_line.h"

#include <windows.h>
// Needs the types windows.h declares.
#include <shellapi.h>

#include <cstdio>

#include "platform/win32/wide_text.h"

namespace stickvane::platform {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

std::string ApplyCommandLine(int argc, char* argv[]) {
  // Windows has no option of its own: whatever is left was mistyped.
  if (argc > 1) return "unknown argument '" + std::string(argv[1]) + "'";
  return {};
}

CommandLineHelp PlatformCommandLineHelp() {
  return {"Stickvane.exe", "", "", "README.txt, beside Stickvane.exe"};
}

void ShowCommandLineText(const std::string& text, bool fault) {
  // A console or a redirection the program was started with still gets it.
  std::fputs(text.c_str(), fault ? stderr : stdout);
  std::fflush(fault ? stderr : stdout);
  MessageBoxW(nullptr, WideFromUtf8(text).c_str(), L"Stickvane",
              MB_OK | (fault ? MB_ICONERROR : MB_ICONINFORMATION));
}

}  // namespace stickvane::platform
