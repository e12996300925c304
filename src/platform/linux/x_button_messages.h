#pragma once
// X pointer buttons as the Windows low-level mouse messages the hook library records.
#include <optional>

#include "platform/linux/hook_records.h"

namespace stickvane::platform {

// Buttons 1, 2, 3 are left, middle, right; 4 and 5 roll the wheel forward and back, 6 and 7
// tilt it left and right (one notch per press: the release says nothing); 8 and 9 are back and
// forward. Nothing for any other button.
std::optional<MouseMessage> MouseMessageOfXButton(unsigned button, bool down);

// The core protocol's state mask of the left, middle or right button by its kernel number
// (BTN_LEFT, BTN_MIDDLE, BTN_RIGHT); 0 for any other.
unsigned CoreMaskOfKernelButton(unsigned kernelButton);

}  // namespace stickvane::platform
