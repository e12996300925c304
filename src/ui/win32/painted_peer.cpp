#include "ui/win32/painted_peer.h"

namespace stickvane::ui::win32 {

PaintedPeer::PaintedPeer(Control& control, const char* className) : WindowPeer(control) {
  CreateChild(className, 0);
}

LRESULT PaintedPeer::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Handle(), &paint);
      RECT client;
      GetClientRect(Handle(), &client);
      Paint(dc, client);
      EndPaint(Handle(), &paint);
      return 0;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // clicks go to what lies below, as for a drawing
    default:
      break;
  }
  return CallDefault(message, wParam, lParam);
}

}  // namespace stickvane::ui::win32
