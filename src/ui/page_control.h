#pragma once
// Pages behind a row of tabs, one page showing at a time.
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/tab_sheet.h"

namespace stickvane::ui {

enum class TabStyle { Tabs, Buttons };

class PageControl : public Control {
 public:
  explicit PageControl(std::string name) : Control(std::move(name)) { SetTabStop(true); }

  // Appends a page filling the page area; the first page added becomes the active one.
  TabSheet& AddPage(std::string name, std::string caption);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet& Page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }

  TabSheet* ActivePage() const { return activeIndex_ < 0 ? nullptr : pages_[activeIndex_]; }
  int ActivePageIndex() const { return activeIndex_; }
  // Throws std::invalid_argument for a page not in this control.
  void SetActivePage(TabSheet& page);
  // Throws std::out_of_range outside the pages.
  void SetActivePageIndex(int index);

  TabStyle Style() const { return style_; }
  void SetStyle(TabStyle style);

  // The place of the pages inside the control, below one row of tabs. A 600 x 375 control has
  // pages of 592 x 344.
  Rect PageArea() const;

  NotifyEvent OnChange;
  // The user clicked a page's tab.
  void UserSelectPage(int index);

 protected:
  Rect AlignArea() const override { return PageArea(); }

 private:
  std::vector<TabSheet*> pages_;  // owned as children
  int activeIndex_ = -1;
  TabStyle style_ = TabStyle::Tabs;
};

}  // namespace stickvane::ui
