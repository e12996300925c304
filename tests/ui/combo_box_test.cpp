#include "ui/combo_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace stickvane::ui {
namespace {

class ComboBoxTest : public ::testing::Test {
 protected:
  ComboBoxTest() {
    box.SetItems({"", "Always", "Left button"});
    box.OnChange = [this](Component* sender) {
      ++changes;
      EXPECT_EQ(sender, &box);
      indexSeenByHandler = box.ItemIndex();
    };
  }

  ComboBox box{"cbxLeft1When"};
  int changes = 0;
  int indexSeenByHandler = -2;
};

TEST_F(ComboBoxTest, SelectionInCodeRaisesNoChange) {
  box.SetItemIndex(2);
  box.SetItemIndex(0);
  box.SetItems({"a", "b"});
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(box.ItemIndex(), ComboBox::kNoItem);  // new items, no selection
}

TEST_F(ComboBoxTest, IndexOutsideTheItemsLeavesNoSelection) {
  for (int index : {3, 26, -2, -1}) {
    box.SetItemIndex(1);
    box.SetItemIndex(index);
    EXPECT_EQ(box.ItemIndex(), ComboBox::kNoItem) << index;
  }
}

TEST_F(ComboBoxTest, UserSelectionRaisesChangeWithTheNewIndex) {
  box.UserSelect(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(indexSeenByHandler, 1);
  box.UserSelect(2);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(indexSeenByHandler, 2);
  EXPECT_EQ(box.ItemIndex(), 2);
}

TEST_F(ComboBoxTest, UserCannotSelectOutsideTheList) {
  EXPECT_THROW(box.UserSelect(3), std::out_of_range);
  EXPECT_THROW(box.UserSelect(-1), std::out_of_range);
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace stickvane::ui
