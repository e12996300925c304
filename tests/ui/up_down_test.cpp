#include "ui/up_down.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/edit.h"

namespace stickvane::ui {
namespace {

// A percent row: spinner 1..400 attached to its edit, as the mapping pages build it.
class UpDownTest : public ::testing::Test {
 protected:
  UpDownTest() {
    spinner.SetRange(1, 400);
    spinner.SetPosition(100);
    spinner.SetAssociate(&edit);
    edit.OnChange = [this](Component*) {
      seen.push_back(edit.Text());
      positionSeenByHandler = spinner.Position();
    };
  }

  Edit edit{"edtForw1Effect"};
  UpDown spinner{"updnForw1"};
  std::vector<std::string> seen;  // the edit's text at each OnChange
  int positionSeenByHandler = 0;
};

TEST_F(UpDownTest, AssociatingWritesThePosition) {
  EXPECT_EQ(edit.Text(), "100");
}

TEST_F(UpDownTest, ClicksStopAtTheEndsWithoutWrapping) {
  spinner.SetPosition(400);
  seen.clear();
  spinner.UserClickUp();
  EXPECT_EQ(spinner.Position(), 400);
  spinner.SetPosition(1);
  seen.clear();
  spinner.UserClickDown();
  EXPECT_EQ(spinner.Position(), 1);
  EXPECT_EQ(edit.Text(), "1");
  EXPECT_TRUE(seen.empty());
}

TEST_F(UpDownTest, PositionInCodeIsLimitedToTheRange) {
  spinner.SetPosition(0);
  EXPECT_EQ(spinner.Position(), 1);
  spinner.SetPosition(-7);
  EXPECT_EQ(spinner.Position(), 1);
  spinner.SetPosition(401);
  EXPECT_EQ(spinner.Position(), 400);
  EXPECT_EQ(edit.Text(), "400");
  spinner.SetRange(1, 50);
  EXPECT_EQ(spinner.Position(), 50);
  EXPECT_EQ(edit.Text(), "50");
  EXPECT_THROW(spinner.SetRange(5, 4), std::invalid_argument);
}

TEST_F(UpDownTest, EachChangeWritesTheEditAndRaisesItsChangeOnce) {
  spinner.UserClickUp();
  spinner.UserClickUp();
  spinner.UserClickDown();
  spinner.SetPosition(250);
  spinner.SetPosition(250);
  EXPECT_EQ(seen, (std::vector<std::string>{"101", "102", "101", "250"}));
  EXPECT_EQ(positionSeenByHandler, 250);
}

TEST_F(UpDownTest, OwnChangeEventFollowsThePositionFromEverySource) {
  std::vector<int> positions;
  spinner.OnChange = [&](Component*) { positions.push_back(spinner.Position()); };
  spinner.UserClickUp();
  spinner.SetPosition(101);  // unchanged
  edit.SelectAll();
  edit.UserTypeText("7");
  edit.SetText("abc");  // not a position
  spinner.SetPosition(999);
  spinner.UserClickUp();  // at the end already
  EXPECT_EQ(positions, (std::vector<int>{101, 7, 400}));
}

TEST_F(UpDownTest, TypedNumberWithinRangeBecomesThePositionBeforeTheHandlerRuns) {
  edit.SelectAll();
  edit.UserTypeText("37");
  EXPECT_EQ(spinner.Position(), 37);
  EXPECT_EQ(positionSeenByHandler, 37);
  edit.SetText("400");
  EXPECT_EQ(spinner.Position(), 400);
  edit.UserPressArrowDown();
  EXPECT_EQ(edit.Text(), "399");
}

TEST_F(UpDownTest, TextOutsideTheRangeKeepsTheLastPosition) {
  for (const char* text : {"", "0", "500", "abc", "12x", "-5", "99999999999999999999"}) {
    spinner.SetPosition(123);
    edit.SetText(text);
    EXPECT_EQ(spinner.Position(), 123) << '"' << text << '"';
  }
  // The next step starts from the kept position and shows it again.
  spinner.UserClickUp();
  EXPECT_EQ(edit.Text(), "124");
}

TEST_F(UpDownTest, SettingTheKeptPositionShowsItAgain) {
  edit.SetText("");
  spinner.SetPosition(100);
  EXPECT_EQ(edit.Text(), "100");
}

TEST(UpDownLifetime, EitherSideMayGoFirst) {
  auto edit = std::make_unique<Edit>("edt");
  auto spinner = std::make_unique<UpDown>("updn");
  spinner->SetAssociate(edit.get());
  edit.reset();
  EXPECT_EQ(spinner->Associate(), nullptr);
  spinner->UserClickUp();

  edit = std::make_unique<Edit>("edt");
  spinner->SetAssociate(edit.get());
  spinner.reset();
  EXPECT_EQ(edit->Spinner(), nullptr);
  edit->UserPressArrowUp();
}

}  // namespace
}  // namespace stickvane::ui
