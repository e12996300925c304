#pragma once
// The desktop's pointer, wheel and keyboard, driven with SendInput as a user would. Keys and
// buttons still held when the object goes are released: the desktop's key state outlives a
// test in the Wine session.
#include <windows.h>

#include <vector>

#include "wait.h"

namespace stickvane::e2e {

class DesktopInput {
 public:
  DesktopInput() = default;
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Each returns false when the system refuses the event.
  bool MoveTo(int x, int y);
  bool Wheel(int notches);  // positive: forward, away from the user
  bool PressKey(WORD vk);
  bool ReleaseKey(WORD vk);
  bool TapKey(WORD vk);  // press and release together, with no time between
  bool PressLeft();
  bool ReleaseLeft();
  bool PressMiddle();
  bool ReleaseMiddle();
  bool Click(int x, int y);  // left button, at a screen position

  void ReleaseAll();

 private:
  std::vector<WORD> keys_;
  bool middle_ = false;
  bool left_ = false;
};

POINT CursorPosition();
// Waits until the system's pointer stands at (x, y).
bool WaitForPointerAt(int x, int y, DWORD timeoutMs = kEventTimeoutMs);
// Lets the pointer go wherever it is confined (ClipCursor) and waits until the whole desktop is
// open to it again: Wine hands the release to the X server on its own time, and a pointer still
// held there is put back where it was held.
bool FreePointer(DWORD timeoutMs = kEventTimeoutMs);
// Puts the pointer in the middle of the screen for Wine and for the X server alike. Wine keeps
// a place of its own beside the X server's, and a move injected with SendInput changes only
// Wine's: a test can leave the two apart, and the X server's place comes back as a jump of the
// pointer the next time a window appears under it. A warp moves both, but only when Wine's place
// changes, so the pointer is warped beside the middle first.
bool CentrePointer(DWORD timeoutMs = kEventTimeoutMs);
int ScreenWidth();
int ScreenHeight();

}  // namespace stickvane::e2e
