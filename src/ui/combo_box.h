#pragma once
// A drop-down list: the user picks one of the items and cannot type. Program code changing the
// selection raises no event; a selection by the user raises OnChange.
#include <string>
#include <vector>

#include "ui/control.h"

namespace stickvane::ui {

class ComboBox : public Control {
 public:
  static constexpr int kNoItem = -1;

  explicit ComboBox(std::string name) : Control(std::move(name), clWindow) { SetTabStop(true); }

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item);
  // Also clears the selection.
  void ClearItems() { SetItems({}); }

  int ItemIndex() const { return itemIndex_; }
  // An index outside the items leaves no selection (kNoItem).
  void SetItemIndex(int index);

  // How many items the open list shows without scrolling.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count);

  NotifyEvent OnChange;
  // The user chose an item from the list; throws std::out_of_range for an index outside it.
  void UserSelect(int index);

 private:
  std::vector<std::string> items_;
  int itemIndex_ = kNoItem;
  int dropDownCount_ = 8;
};

}  // namespace stickvane::ui
