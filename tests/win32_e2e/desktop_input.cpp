#include "desktop_input.h"

#include <algorithm>

#include "wait.h"

namespace stickvane::e2e {

namespace {

bool Inject(INPUT input) {
  return SendInput(1, &input, sizeof input) == 1;
}

bool InjectMouse(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  return Inject(input);
}

bool InjectKey(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  const bool extended = vk == VK_RCONTROL || vk == VK_RMENU;
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return Inject(input);
}

// The absolute coordinate (0..65535 across the primary screen) that lands on `pixel`.
LONG AbsoluteCoordinate(int pixel, int size) {
  return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + size - 1) / size);
}

}  // namespace

DesktopInput::~DesktopInput() {
  ReleaseAll();
}

bool DesktopInput::MoveTo(int x, int y) {
  return InjectMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, AbsoluteCoordinate(x, ScreenWidth()),
                     AbsoluteCoordinate(y, ScreenHeight()));
}

bool DesktopInput::Wheel(int notches) {
  const int step = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
  for (int i = 0; i != notches; i += notches > 0 ? 1 : -1) {
    if (!InjectMouse(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(step))) return false;
  }
  return true;
}

bool DesktopInput::PressKey(WORD vk) {
  if (!InjectKey(vk, false)) return false;
  keys_.push_back(vk);
  return true;
}

bool DesktopInput::ReleaseKey(WORD vk) {
  keys_.erase(std::remove(keys_.begin(), keys_.end(), vk), keys_.end());
  return InjectKey(vk, true);
}

bool DesktopInput::PressMiddle() {
  middle_ = InjectMouse(MOUSEEVENTF_MIDDLEDOWN);
  return middle_;
}

bool DesktopInput::ReleaseMiddle() {
  middle_ = false;
  return InjectMouse(MOUSEEVENTF_MIDDLEUP);
}

bool DesktopInput::Click(int x, int y) {
  return MoveTo(x, y) && InjectMouse(MOUSEEVENTF_LEFTDOWN) && InjectMouse(MOUSEEVENTF_LEFTUP);
}

void DesktopInput::ReleaseAll() {
  while (!keys_.empty()) ReleaseKey(keys_.back());
  if (middle_) ReleaseMiddle();
}

POINT CursorPosition() {
  POINT position{-1, -1};
  GetCursorPos(&position);
  return position;
}

bool WaitForPointerAt(int x, int y) {
  return WaitUntil(
      [&] {
        const POINT at = CursorPosition();
        return at.x == x && at.y == y;
      },
      kEventTimeoutMs);
}

int ScreenWidth() {
  return GetSystemMetrics(SM_CXSCREEN);
}

int ScreenHeight() {
  return GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace stickvane::e2e
