#pragma once
// The test program plays the host's part: it exports GetSystemMetrics for the hook library and
// lets a test set the screen size and count the calls.
#include <cstdint>

#include "hook/hook.h"

namespace stickvane::test {

void SetScreenSize(int width, int height);
int MetricsCalls();

// Zeroes the library's record and the call count, as a freshly loaded library has them.
InputStatus& ResetHookLibrary();

win::LRESULT Move(std::int32_t x, std::int32_t y, unsigned message = win::WM_MOUSEMOVE);
win::LRESULT Mouse(unsigned message);
win::LRESULT Wheel(std::int16_t delta);
win::LRESULT Key(unsigned message, std::uint32_t vkCode);

}  // namespace stickvane::test
