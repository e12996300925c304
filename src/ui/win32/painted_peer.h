#pragma once
// Drawings (shapes, plots): a window of our own class that the peer paints in full, letting
// clicks through to what lies below.
#include <windows.h>

#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

class PaintedPeer : public WindowPeer {
 public:
  PaintedPeer(Control& control, const char* className);

  void SetColor(Color /*color*/) override { Repaint(); }
  void StyleChanged() override { Repaint(); }

 protected:
  // The whole client area, background included: the background is never erased apart.
  virtual void Paint(HDC dc, const RECT& client) = 0;

  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Repaint() { InvalidateRect(Handle(), nullptr, TRUE); }
};

}  // namespace stickvane::ui::win32
