// One page of a page control: a plain window for its controls, and its tab in the tab control.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "ui/backend.h"
#include "ui/page_control.h"
#include "ui/tab_sheet.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

class TabSheetPeer : public WindowPeer {
 public:
  explicit TabSheetPeer(TabSheet& page) : WindowPeer(page), page_(page) {
    CreateChild(kPageClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
    // A page gets its peer while it is being added, before the page control lists it: then
    // its tab goes last.
    int index = IndexInPageControl();
    if (index < 0) index = TabCount();
    std::string caption = page.Caption();
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageA(TabControl(), TCM_INSERTITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    // The first page added becomes the active one just after this.
    const auto* pages = dynamic_cast<const PageControl*>(page.Parent());
    const int active = pages != nullptr ? std::max(pages->ActivePageIndex(), 0) : 0;
    SendMessageA(TabControl(), TCM_SETCURSEL, static_cast<WPARAM>(active), 0);
  }

  void SetText(std::string_view text) override {
    int index = IndexInPageControl();
    if (index < 0) index = TabCount() - 1;
    std::string caption(text);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageA(TabControl(), TCM_SETITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
  }

 private:
  HWND TabControl() const { return GetParent(Handle()); }
  int TabCount() const {
    return static_cast<int>(SendMessageA(TabControl(), TCM_GETITEMCOUNT, 0, 0));
  }
  int IndexInPageControl() const {
    const auto* pages = dynamic_cast<const PageControl*>(page_.Parent());
    if (pages == nullptr) return -1;
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (&pages->Page(i) == &page_) return i;
    }
    return -1;
  }

  TabSheet& page_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateTabSheetPeer(TabSheet& tabSheet) {
  return std::make_unique<win32::TabSheetPeer>(tabSheet);
}

}  // namespace stickvane::ui::backend
