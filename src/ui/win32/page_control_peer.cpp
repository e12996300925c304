// Page controls: a tab control whose pages are windows of our own inside it, each placed in
// the layer's page area. The tabs are added by the pages' own peers.
#include <windows.h>

#include <commctrl.h>

#include "ui/backend.h"
#include "ui/page_control.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

DWORD StyleOf(const PageControl& pages) {
  return WS_CLIPCHILDREN | (pages.Style() == TabStyle::Buttons ? TCS_BUTTONS : TCS_TABS);
}

class PageControlPeer : public WindowPeer {
 public:
  explicit PageControlPeer(PageControl& pages) : WindowPeer(pages), pages_(pages) {
    CreateChild(WC_TABCONTROLA, StyleOf(pages), WS_EX_CONTROLPARENT);
  }

  void SetActivePage(int index) override {
    SendMessageA(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  }

  void StyleChanged() override {
    const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE) & ~(TCS_BUTTONS | TCS_TABS);
    SetWindowLongPtrA(Handle(), GWL_STYLE, style | static_cast<LONG_PTR>(StyleOf(pages_)));
    InvalidateRect(Handle(), nullptr, TRUE);
  }

  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT result = WindowPeer::WindowMessage(message, wParam, lParam);
    if (message == TCM_INSERTITEMA || message == WM_SETFONT || message == WM_SIZE) FitTabs();
    return result;
  }

  std::optional<LRESULT> Notify(NMHDR& header) override {
    if (header.code != TCN_SELCHANGE) return std::nullopt;
    const auto index = static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0));
    if (index >= 0 && index < pages_.PageCount()) pages_.UserSelectPage(index);
    return 0;
  }

 private:
  // A row of tabs wider than the control scrolls, and the first tabs leave the view: then the
  // space beside each caption narrows until the row fits. A row that fits keeps the control's
  // own spacing.
  void FitTabs() {
    const HWND tabs = Handle();
    const auto count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    RECT client{};
    if (fitting_ || count == 0 || !GetClientRect(tabs, &client) || client.right <= 0) return;
    fitting_ = true;
    const int dpi = WindowDpi(tabs);
    const auto rowFits = [&] {
      RECT last{};
      SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(count - 1),
                   reinterpret_cast<LPARAM>(&last));
      return last.right <= client.right;
    };
    for (int padding = Scaled(kTabPadding, dpi); !rowFits() && padding > 0; --padding) {
      SendMessageA(tabs, TCM_SETPADDING, 0, MAKELPARAM(padding, Scaled(kTabPaddingHeight, dpi)));
      // The tabs are measured again when one of them changes.
      char text[128] = {};
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
      SendMessageA(tabs, TCM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    fitting_ = false;
  }

  // The control's own padding beside and above a caption, at 96 DPI.
  static constexpr int kTabPadding = 6;
  static constexpr int kTabPaddingHeight = 3;

  PageControl& pages_;
  bool fitting_ = false;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreatePageControlPeer(PageControl& pageControl) {
  return std::make_unique<win32::PageControlPeer>(pageControl);
}

}  // namespace stickvane::ui::backend
