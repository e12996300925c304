#pragma once
// Shared by the page control's peer and its pages' peers: a page's caption is its tab's text.
#include "ui/page_control.h"
#include "ui/qt/widget_peer.h"

class QTabBar;

namespace stickvane::ui::qt {

class PageControlPeer : public WidgetPeer {
 public:
  explicit PageControlPeer(PageControl& control);

  void SetBounds(const Rect& bounds) override;
  void SetActivePage(int index) override;
  void StyleChanged() override;

  // The tabs again from the control's pages, after a page was added or renamed.
  void SyncTabs();

 private:
  PageControl& control_;
  QTabBar* tabs_ = nullptr;
};

}  // namespace stickvane::ui::qt
