#pragma once
// X key symbols as the Windows virtual-key codes the hook library records; the X11 source looks
// its keys up here, the kernel source its keyboard layout's symbols.
#include <cstdint>

namespace stickvane::platform {

// The virtual-key code of a key symbol as the unshifted key of the first group gives it (so a
// key has one code whatever the modifiers), 0 for a key Windows has no code for.
std::uint8_t VirtualKeyOf(unsigned long keysym);

}  // namespace stickvane::platform
