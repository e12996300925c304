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

  std::optional<LRESULT> Notify(NMHDR& header) override {
    if (header.code != TCN_SELCHANGE) return std::nullopt;
    const auto index = static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0));
    if (index >= 0 && index < pages_.PageCount()) pages_.UserSelectPage(index);
    return 0;
  }

 private:
  PageControl& pages_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreatePageControlPeer(PageControl& pageControl) {
  return std::make_unique<win32::PageControlPeer>(pageControl);
}

}  // namespace stickvane::ui::backend
