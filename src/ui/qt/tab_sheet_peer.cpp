// Pages of a page control: plain containers; their captions are the page control's tabs.
#include <QWidget>

#include "ui/backend.h"
#include "ui/qt/page_control_peer.h"
#include "ui/qt/qt_parts.h"
#include "ui/tab_sheet.h"

namespace stickvane::ui::qt {

namespace {

class TabSheetPeer : public WidgetPeer {
 public:
  explicit TabSheetPeer(TabSheet& page) : WidgetPeer(page) {
    Attach(new QWidget(ParentWidgetOf(page)));
    SyncOwnerTabs();
  }

  void SetText(std::string_view /*text*/) override { SyncOwnerTabs(); }

 private:
  void SyncOwnerTabs() {
    Control* owner = Owner().Parent();
    if (auto* pages = owner ? dynamic_cast<PageControlPeer*>(owner->Peer()) : nullptr) {
      pages->SyncTabs();
    }
  }
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateTabSheetPeer(TabSheet& tabSheet) {
  return std::make_unique<qt::TabSheetPeer>(tabSheet);
}

}  // namespace stickvane::ui::backend
