#pragma once
// Mouse and keyboard events handed to the system with SendInput: they travel through the
// desktop's low-level hooks as a device's own would.
#include <windows.h>

namespace stickvane::test {

inline bool InjectMouse(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  return SendInput(1, &input, sizeof input) == 1;
}

// The scan code goes along, and the right-hand Ctrl and Alt are extended keys, as a keyboard
// reports them: a hook told otherwise would take them for the left ones.
inline bool InjectKey(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  const bool extended = vk == VK_RCONTROL || vk == VK_RMENU;
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return SendInput(1, &input, sizeof input) == 1;
}

// A press and its release in one call: the system takes both before any hook call returns, a
// tap as short as any keyboard makes.
inline bool InjectKeyTap(WORD vk) {
  INPUT inputs[2]{};
  for (int n = 0; n < 2; ++n) {
    inputs[n].type = INPUT_KEYBOARD;
    inputs[n].ki.wVk = vk;
    inputs[n].ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  return SendInput(2, inputs, sizeof inputs[0]) == 2;
}

// The absolute coordinate (0..65535 across the primary screen) that lands on `pixel`.
inline LONG AbsoluteCoordinate(int pixel, int size) {
  return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + size - 1) / size);
}

}  // namespace stickvane::test
