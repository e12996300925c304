#pragma once
// What the system itself knows of the keys and mouse buttons, beside the hooks' record: how often
// each was pressed, counted as the events pass (a press shorter than a tick still counts), and
// whether one is down right now, asked of the system rather than read from the record (a
// release the hooks never heard leaves the record saying down).
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/key_state.cpp  presses counted where the input source calls the procedures
//                        (hook_registrations.cpp); the state asked of the X server
//                        (XQueryKeymap, XIQueryPointer) or of the kernel's devices (EVIOCGKEY)
//   win32/key_state.cpp  presses counted by low-level hooks of the program's own, installed and
//                        removed with the hook library's (input_hooks.cpp); GetAsyncKeyState
//   fake/key_state.cpp   the fake system's own state, which a test can change unheard
#include <cstdint>

namespace stickvane::platform {

// Presses of a key or button code (the hook record's codes) since the program started; a
// repeat is no press. Wraps around after 2^32.
std::uint32_t PressCount(std::int32_t code);

// False when the system says the key or button is up now; true when it says down, and when it
// cannot tell.
bool IsDownNow(std::int32_t code);

// The record's code of a key as the window toolkit's key events name it: on Windows the
// virtual-key code already; with Qt on Linux the key's native scan code (the kernel's number plus
// 8), known once the input source has reported that key. 0 for a key not known.
std::int32_t KeyCodeOfToolkitKey(long nativeKey);

}  // namespace stickvane::platform
