#include "ui/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stickvane::ui {
namespace {

constexpr char kBackspace = 8;

class EditTest : public ::testing::Test {
 protected:
  EditTest() {
    edit.OnChange = [this](Component* sender) {
      EXPECT_EQ(sender, &edit);
      seen.push_back(edit.Text());
    };
  }

  // The percent edits' filter: digits only.
  void FilterDigits() {
    edit.OnKeyPress = [](Component*, char& key) {
      if (key < '0' || key > '9') key = '\0';
    };
  }

  Edit edit{"edtLeft1Effect"};
  std::vector<std::string> seen;  // the text at each OnChange
};

TEST_F(EditTest, TextSetInCodeRaisesChangeOnlyWhenItDiffers) {
  edit.SetText("100");
  edit.SetText("100");
  edit.SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"100", ""}));
}

TEST_F(EditTest, TypingInsertsAtTheCaretAndReplacesTheSelection) {
  edit.SetText("100");  // caret at the end
  edit.UserType('5');
  edit.SetSelection(1, 2);
  edit.UserType('2');
  edit.SetSelection(0, 0);
  edit.UserType('9');
  EXPECT_EQ(edit.Text(), "9125");
  EXPECT_EQ(edit.SelStart(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"100", "1005", "125", "9125"}));
}

TEST_F(EditTest, BackspaceAndDeleteWithoutFilter) {
  edit.SetText("1234");
  edit.SetSelection(2, 0);
  edit.UserType(kBackspace);  // the '2' before the caret
  EXPECT_EQ(edit.Text(), "134");
  edit.UserPressDelete();  // the '3' after the caret
  EXPECT_EQ(edit.Text(), "14");
  edit.SetSelection(0, 0);
  edit.UserType(kBackspace);  // nothing before the caret
  edit.SetSelection(2, 0);
  edit.UserPressDelete();  // nothing after it
  EXPECT_EQ(edit.Text(), "14");
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(EditTest, DigitFilterDropsEveryOtherCharacterBackspaceIncluded) {
  FilterDigits();
  edit.SetText("100");
  seen.clear();
  for (char key : {'a', 'Z', '-', '+', ' ', '.', kBackspace, '\r', '\x1b', '\xe9'}) {
    edit.SetSelection(1, 1);
    edit.UserType(key);
    EXPECT_EQ(edit.Text(), "100") << "key code " << int(key);
  }
  EXPECT_TRUE(seen.empty());

  edit.SetSelection(1, 1);
  edit.UserType('7');
  EXPECT_EQ(edit.Text(), "170");
  EXPECT_EQ(seen, (std::vector<std::string>{"170"}));
}

TEST_F(EditTest, DeleteKeyPassesNoFilter) {
  int filtered = 0;
  edit.OnKeyPress = [&filtered](Component*, char& key) {
    ++filtered;
    key = '\0';
  };
  edit.SetText("100");
  edit.SetSelection(0, 0);
  edit.UserPressDelete();
  EXPECT_EQ(edit.Text(), "00");
  edit.SelectAll();
  edit.UserPressDelete();
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(filtered, 0);
}

TEST_F(EditTest, FilterMayReplaceTheCharacter) {
  edit.OnKeyPress = [](Component*, char& key) {
    if (key == ',') key = '.';
  };
  edit.UserTypeText("0,5");
  EXPECT_EQ(edit.Text(), "0.5");
}

TEST_F(EditTest, NativeTextChangeRaisesChangeOnce) {
  edit.UserChangeText("42", 2);
  edit.UserChangeText("42", 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"42"}));
  EXPECT_EQ(edit.SelStart(), 1);
}

}  // namespace
}  // namespace stickvane::ui
