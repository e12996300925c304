// Panels: a window of our own, filled with the panel's colour inside its bevels, the caption
// centred.
#include <windows.h>

#include "ui/backend.h"
#include "ui/panel.h"
#include "ui/win32/gdi_owners.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

class PanelPeer : public WindowPeer {
 public:
  explicit PanelPeer(Panel& panel) : WindowPeer(panel), panel_(panel) {
    CreateChild(kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
  }

  void SetText(std::string_view /*text*/) override { Repaint(); }
  void SetColor(Color /*color*/) override { Repaint(); }
  void SetBevels(BevelCut /*inner*/, BevelCut /*outer*/) override { Repaint(); }

 protected:
  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT
      case WM_PAINT:
        Paint();
        return 0;
      default:
        break;
    }
    return CallDefault(message, wParam, lParam);
  }

 private:
  void Repaint() { InvalidateRect(Handle(), nullptr, TRUE); }

  // One-pixel bevels: raised is light above and left, shadow below and right; lowered the
  // other way round.
  static void DrawBevel(HDC dc, RECT& rect, BevelCut cut) {
    if (cut == BevelCut::None) return;
    DrawEdge(dc, &rect, cut == BevelCut::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    InflateRect(&rect, -Panel::kBevelWidth, -Panel::kBevelWidth);
  }

  void Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    RECT rect;
    GetClientRect(Handle(), &rect);
    DrawBevel(dc, rect, panel_.BevelOuter());
    DrawBevel(dc, rect, panel_.BevelInner());
    FillRect(dc, &rect, BrushOf(panel_.GetColor()));
    if (!panel_.Caption().empty()) {
      const Selection font(dc, FontOf(panel_));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
      DrawTextA(dc, panel_.Caption().c_str(), -1, &rect,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    EndPaint(Handle(), &paint);
  }

  Panel& panel_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreatePanelPeer(Panel& panel) {
  return std::make_unique<win32::PanelPeer>(panel);
}

}  // namespace stickvane::ui::backend
