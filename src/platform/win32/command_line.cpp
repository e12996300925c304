// Windows' hooks see every event of the desktop: there is no input source to choose.
#include "platform/command_line.h"

#include <windows.h>

#include <cstdio>

namespace stickvane::platform {

namespace {

std::wstring FromUtf8(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

}  // namespace

std::string ApplyCommandLine(int, char*[]) {
  return {};
}

CommandLineHelp PlatformCommandLineHelp() {
  return {"Stickvane.exe", "", "", "README.txt, beside Stickvane.exe"};
}

void ShowCommandLineText(const std::string& text, bool fault) {
  // A console or a redirection the program was started with still gets it.
  std::fputs(text.c_str(), fault ? stderr : stdout);
  std::fflush(fault ? stderr : stdout);
  MessageBoxW(nullptr, FromUtf8(text).c_str(), L"Stickvane",
              MB_OK | (fault ? MB_ICONERROR : MB_ICONINFORMATION));
}

}  // namespace stickvane::platform
