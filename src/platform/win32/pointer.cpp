#include "platform/pointer.h"

#include <windows.h>

#include "platform/win32/own_input.h"

namespace stickvane::platform {

void SystemPointer::MoveAbsolute(const AbsoluteMove& move) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = move.dx;
  input.mi.dy = move.dy;
  input.mi.mouseData = 0;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input.mi.time = 0;
  input.mi.dwExtraInfo = kOwnInputMark;
  // A refused move (another desktop has the input, or UIPI blocks it) only leaves the pointer
  // where it is; the next tick tries again while the key is held.
  SendInput(1, &input, sizeof input);
}

}  // namespace stickvane::platform
