#pragma once
// What the user must be told about the input once the hooks are installed.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/input_notice.cpp  what keeps the kernel input source from the mouse; nothing for the
//                           X11 source
//   win32/input_notice.cpp  nothing
//   fake/input_notice.cpp   what the test sets
#include <string>

namespace stickvane::platform {

// Why the hooks will not see the mouse, with what to do about it; empty when they will (or
// when the platform cannot tell).
std::string InputNotice();

}  // namespace stickvane::platform
