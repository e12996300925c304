#include "desktop_input.h"

#include <algorithm>

#include "send_input.h"

namespace stickvane::e2e {

using test::AbsoluteCoordinate;
using test::InjectKey;
using test::InjectMouse;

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

bool DesktopInput::TapKey(WORD vk) {
  return test::InjectKeyTap(vk);
}

bool DesktopInput::PressLeft() {
  left_ = InjectMouse(MOUSEEVENTF_LEFTDOWN);
  return left_;
}

bool DesktopInput::ReleaseLeft() {
  left_ = false;
  return InjectMouse(MOUSEEVENTF_LEFTUP);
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
  if (left_) ReleaseLeft();
}

POINT CursorPosition() {
  POINT position{-1, -1};
  GetCursorPos(&position);
  return position;
}

bool WaitForPointerAt(int x, int y, DWORD timeoutMs) {
  return WaitUntil(
      [&] {
        const POINT at = CursorPosition();
        return at.x == x && at.y == y;
      },
      timeoutMs);
}

bool FreePointer(DWORD timeoutMs) {
  if (!ClipCursor(nullptr)) return false;
  const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                     GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                     GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  return WaitUntil(
      [&] {
        RECT clip{};
        return GetClipCursor(&clip) && EqualRect(&clip, &desktop);
      },
      timeoutMs);
}

bool CentrePointer(DWORD timeoutMs) {
  const int x = ScreenWidth() / 2;
  const int y = ScreenHeight() / 2;
  return SetCursorPos(x + 1, y) && SetCursorPos(x, y) && WaitForPointerAt(x, y, timeoutMs);
}

int ScreenWidth() {
  return GetSystemMetrics(SM_CXSCREEN);
}

int ScreenHeight() {
  return GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace stickvane::e2e
