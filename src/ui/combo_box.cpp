#include "ui/combo_box.h"

#include <stdexcept>

namespace stickvane::ui {

void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = kNoItem;
  if (Peer()) Peer()->SetItems(items_);
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  if (Peer()) Peer()->SetItems(items_);
  if (Peer()) Peer()->SetItemIndex(itemIndex_);
}

void ComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = kNoItem;
  if (itemIndex_ == index) return;
  itemIndex_ = index;
  if (Peer()) Peer()->SetItemIndex(itemIndex_);
}

void ComboBox::SetDropDownCount(int count) {
  if (dropDownCount_ == count) return;
  dropDownCount_ = count;
  if (Peer()) Peer()->StyleChanged();
}

void ComboBox::UserSelect(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    throw std::out_of_range("ComboBox::UserSelect: no item " + std::to_string(index) + " in " +
                            Name());
  }
  // The native list reports every pick, the current item included.
  itemIndex_ = index;
  if (OnChange) OnChange(this);
}

}  // namespace stickvane::ui
