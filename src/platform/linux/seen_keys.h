#pragma once
// What the Linux platform learns of the keys from the calls of the hook procedures, whichever
// source makes them (key_state.cpp keeps it).
#include <cstdint>
#include <optional>

#include "platform/input_hooks.h"

namespace stickvane::platform {

// Every call of a procedure passes here first (hook_registrations.cpp): presses are counted
// and each key code's kernel number is noted.
void NoteHookCall(HookKind kind, unsigned message, const void* record);

// The kernel's number of the key a source last reported with this code; nothing for a code no
// source has reported (or a mouse button).
std::optional<unsigned> KernelCodeOfSeenKey(std::int32_t code);

// The kernel's number of a key as KernelCodeOfSeenKey gives it, or of the mouse's left, right
// or middle button (BTN_LEFT, BTN_RIGHT, BTN_MIDDLE).
std::optional<unsigned> KernelCodeOf(std::int32_t code);

}  // namespace stickvane::platform
