// Mapping rows through the window: every change compiles at once.
#include "program_fixture.h"

namespace stickvane::test {
namespace {

class MappingRowsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
  }
  double Weight(int axis, int source, int condition) {
    return Form().Engine().Emulation().tables.weights[axis][source][condition];
  }
  const MappingRowControls& Row(MappingPage page, int row) { return Form().Row(page, row); }
};

TEST_F(MappingRowsTest, EmptyConditionSwitchesTheRowOffAndBlanksItsAction) {
  // Default: page Left row 1 is "always" / yaw left at 100.
  ASSERT_EQ(Weight(3, 0, 0), 1.0);
  Row(MappingPage::Left, 0).cbxWhen->UserSelect(0);
  EXPECT_EQ(Row(MappingPage::Left, 0).cbxJoy->ItemIndex(), 0);
  EXPECT_EQ(Weight(3, 0, 0), 0.0);

  // An empty action leaves the condition as it was.
  Row(MappingPage::Forw, 0).cbxJoy->UserSelect(0);
  EXPECT_EQ(Row(MappingPage::Forw, 0).cbxWhen->ItemIndex(), 1);
  EXPECT_EQ(Weight(1, 1, 0), 0.0);

  // A row needs both: an action alone stays off, and shows.
  Row(MappingPage::Left, 0).cbxJoy->UserSelect(8);
  EXPECT_EQ(Row(MappingPage::Left, 0).cbxJoy->ItemIndex(), 8);
  EXPECT_EQ(Weight(3, 0, 0), 0.0);
  Row(MappingPage::Left, 0).cbxWhen->UserSelect(1);
  EXPECT_EQ(Weight(3, 0, 0), -1.0);
}

TEST_F(MappingRowsTest, PercentTypedDigitByDigitCompilesEachTime) {
  ui::Edit& edit = *Row(MappingPage::Forw, 0).edtEffect;  // pitch down, always, 100
  edit.SelectAll();
  edit.UserType('5');
  EXPECT_EQ(edit.Text(), "5");
  EXPECT_DOUBLE_EQ(Weight(1, 1, 0), 0.05);
  edit.UserType('0');
  EXPECT_EQ(edit.Text(), "50");
  EXPECT_DOUBLE_EQ(Weight(1, 1, 0), 0.5);
  EXPECT_EQ(Row(MappingPage::Forw, 0).updn->Position(), 50);
}

TEST_F(MappingRowsTest, OnlyDigitsReachTheNumberEdits) {
  for (const char* name : {"edtLeft1Effect", "edtWheelSteps"}) {
    SCOPED_TRACE(name);
    auto& edit = Control<ui::Edit>(name);
    const std::string before = edit.Text();
    edit.SetSelection(static_cast<int>(before.size()), 0);
    for (char key : {'a', '-', ' ', '\b', '+', '.'}) edit.UserType(key);
    EXPECT_EQ(edit.Text(), before);
    edit.UserType('7');
    EXPECT_EQ(edit.Text(), before + "7");
  }
}

TEST_F(MappingRowsTest, SpinnersStopAtTheirEnds) {
  ui::UpDown& spinner = *Row(MappingPage::Wheel, 0).updn;
  spinner.SetPosition(400);
  spinner.UserClickUp();
  EXPECT_EQ(spinner.Position(), 400);
  EXPECT_EQ(Row(MappingPage::Wheel, 0).edtEffect->Text(), "400");
  EXPECT_DOUBLE_EQ(Weight(2, 2, 0), 4.0);
  spinner.SetPosition(1);
  spinner.UserClickDown();
  EXPECT_EQ(spinner.Position(), 1);
  EXPECT_DOUBLE_EQ(Weight(2, 2, 0), 0.01);
}

TEST_F(MappingRowsTest, WheelStepCountTakesEffectWithTheNextCompilation) {
  auto& steps = Control<ui::UpDown>("updnWheelSteps");
  steps.UserClickUp();
  EXPECT_EQ(Control<ui::Edit>("edtWheelSteps").Text(), "11");
  Row(MappingPage::Left, 5).cbxWhen->UserSelect(3);
  EXPECT_EQ(Value(Status().WheelSteps), 11);
}

TEST_F(MappingRowsTest, LaterRowsOfAPageReplaceEarlierOnes) {
  Row(MappingPage::Left, 3).cbxWhen->UserSelect(1);
  Row(MappingPage::Left, 3).cbxJoy->UserSelect(7);  // yaw left again, at 100
  Row(MappingPage::Left, 3).updn->SetPosition(30);
  EXPECT_DOUBLE_EQ(Weight(3, 0, 0), 0.3);
}

}  // namespace
}  // namespace stickvane::test
