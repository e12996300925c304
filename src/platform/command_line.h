#pragma once
// The few options the platform takes from the command line (on Linux, which input source reads
// the mouse and the keyboard).
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/command_line.cpp  --input=x11|evdev (input_source_choice.h)
//   win32/command_line.cpp  none
//   fake/command_line.cpp   none
namespace stickvane::platform {

// Takes the options. False, after saying why on the standard error, for an argument that is not
// an option of this platform.
bool ApplyCommandLine(int argc, char* argv[]);

}  // namespace stickvane::platform
