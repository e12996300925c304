#pragma once
// X key symbols as the Windows virtual-key codes the hook library records, and the keyboard
// message Windows would send for each key change.
#include <cstdint>

namespace stickvane::platform::x11 {

// The virtual-key code of a key symbol as the unshifted key of the first group gives it (so a
// key has one code whatever the modifiers), 0 for a key Windows has no code for.
std::uint8_t VirtualKeyOf(unsigned long keysym);

// Windows reports Alt, and keys pressed while Alt is held without Ctrl, as system keys. The
// tracker follows the Alt and Ctrl keys through the changes it is given.
class KeyMessages {
 public:
  // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP for this change of `vk`.
  unsigned MessageFor(std::uint8_t vk, bool down);

 private:
  bool leftAlt_ = false;
  bool rightAlt_ = false;
  bool leftCtrl_ = false;
  bool rightCtrl_ = false;
};

}  // namespace stickvane::platform::x11
