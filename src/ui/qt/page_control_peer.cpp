// Page controls: a row of tabs over the pages, which are the pages' own widgets placed by the
// layer in its page area; only the active one is visible.
#include "ui/qt/page_control_peer.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

#include "ui/backend.h"
#include "ui/qt/qt_parts.h"
#include "ui/tab_sheet.h"

namespace stickvane::ui::qt {

namespace {

// Button-style tabs: each a raised button, the active one pressed in.
constexpr const char* kButtonTabs = R"(
QTabBar::tab {
  background: palette(button);
  border: 1px solid;
  border-color: palette(light) palette(shadow) palette(shadow) palette(light);
  border-radius: 2px;
  padding: 2px 5px;
  margin: 2px 2px 0px 0px;
}
QTabBar::tab:selected {
  background: palette(midlight);
  border-color: palette(shadow) palette(light) palette(light) palette(shadow);
}
)";

}  // namespace

PageControlPeer::PageControlPeer(PageControl& control) : WidgetPeer(control), control_(control) {
  auto* widget = new QWidget(ParentWidgetOf(control));
  tabs_ = new QTabBar(widget);
  tabs_->setObjectName(QString::fromStdString(control.Name()) + "Tabs");
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  tabs_->setFocusPolicy(control.TabStop() ? Qt::TabFocus : Qt::NoFocus);
  QObject::connect(tabs_, &QTabBar::currentChanged, [this](int index) {
    if (index >= 0) control_.UserSelectPage(index);
  });
  StyleChanged();
  Attach(widget);
  SyncTabs();
}

void PageControlPeer::SetBounds(const Rect& bounds) {
  WidgetPeer::SetBounds(bounds);
  // The tabs take the strip above the page area.
  tabs_->setGeometry(0, 0, bounds.width, control_.PageArea().top);
}

void PageControlPeer::SetActivePage(int index) {
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(index);
}

void PageControlPeer::StyleChanged() {
  tabs_->setStyleSheet(control_.Style() == TabStyle::Buttons ? kButtonTabs : "");
  tabs_->setFocusPolicy(control_.TabStop() ? Qt::TabFocus : Qt::NoFocus);
}

void PageControlPeer::SyncTabs() {
  // Pages are the control's only children; one being added is already among them.
  QStringList captions;
  for (const auto& child : control_.Children()) {
    if (const auto* page = dynamic_cast<const TabSheet*>(child.get())) {
      captions << QString::fromStdString(page->Caption());
    }
  }
  const QSignalBlocker quiet(tabs_);
  while (tabs_->count() > captions.size()) tabs_->removeTab(tabs_->count() - 1);
  while (tabs_->count() < captions.size()) tabs_->addTab({});
  for (int i = 0; i < captions.size(); ++i) tabs_->setTabText(i, captions[i]);
  tabs_->setCurrentIndex(std::max(control_.ActivePageIndex(), 0));
}

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreatePageControlPeer(PageControl& pageControl) {
  return std::make_unique<qt::PageControlPeer>(pageControl);
}

}  // namespace stickvane::ui::backend
