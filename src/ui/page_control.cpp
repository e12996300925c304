#include "ui/page_control.h"

#include <algorithm>
#include <stdexcept>

namespace stickvane::ui {

namespace {
// Below the tab row and inside the frame.
constexpr int kPageInsetLeft = 4;
constexpr int kPageInsetTop = 27;
constexpr int kPageInsetRight = 4;
constexpr int kPageInsetBottom = 4;
}  // namespace

Rect PageControl::PageArea() const {
  return {kPageInsetLeft, kPageInsetTop, Width() - kPageInsetLeft - kPageInsetRight,
          Height() - kPageInsetTop - kPageInsetBottom};
}

TabSheet& PageControl::AddPage(std::string name, std::string caption) {
  TabSheet& page = Add<TabSheet>(std::move(name));
  page.SetCaption(std::move(caption));
  page.SetAlign(Align::Client);
  pages_.push_back(&page);
  if (activeIndex_ < 0) {
    activeIndex_ = 0;
  } else {
    page.SetVisible(false);
  }
  return page;
}

void PageControl::SetActivePage(TabSheet& page) {
  const auto found = std::find(pages_.begin(), pages_.end(), &page);
  if (found == pages_.end()) {
    throw std::invalid_argument(page.Name() + " is not a page of " + Name());
  }
  SetActivePageIndex(static_cast<int>(found - pages_.begin()));
}

void PageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) {
    throw std::out_of_range("PageControl: no page " + std::to_string(index) + " in " + Name());
  }
  if (index == activeIndex_) return;
  pages_[activeIndex_]->SetVisible(false);
  activeIndex_ = index;
  pages_[activeIndex_]->SetVisible(true);
  if (Peer()) Peer()->SetActivePage(activeIndex_);
}

void PageControl::SetStyle(TabStyle style) {
  if (style_ == style) return;
  style_ = style;
  if (Peer()) Peer()->StyleChanged();
}

void PageControl::UserSelectPage(int index) {
  if (index == activeIndex_) return;
  SetActivePageIndex(index);
  if (OnChange) OnChange(this);
}

}  // namespace stickvane::ui
