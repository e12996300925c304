#pragma once
// The mark the program puts on the input it injects itself (SendInput's dwExtraInfo), which Raw
// Input hands on as the record's extra information: its own pointer moves are never motion of
// the mouse, whatever form the system gives them (Wine hands an absolute move to Raw Input as
// relative motion). Input other programs inject carries no such mark and still counts.
#include <windows.h>

namespace stickvane::platform {

inline constexpr ULONG_PTR kOwnInputMark = 0x53564A53;  // "SVJS"

}  // namespace stickvane::platform
