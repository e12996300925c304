#pragma once
// The kernel's key and button codes (KEY_*, BTN_*) as the Windows codes the hook library
// records, for the input source that reads /dev/input directly.
#include <cstdint>
#include <optional>

#include "platform/linux/hook_records.h"

namespace stickvane::platform::evdev {

// The virtual-key code of a key by its place on the keyboard, as Windows names the keys of a
// US layout (the X11 source gives the same codes); 0 for a key Windows has no code for.
std::uint8_t VirtualKeyOfKernelKey(unsigned code);

// The mouse message of a button change: left, right, middle, side (back) and extra (forward);
// nothing for any other button.
std::optional<MouseMessage> MouseMessageOfKernelButton(unsigned code, bool down);

}  // namespace stickvane::platform::evdev
