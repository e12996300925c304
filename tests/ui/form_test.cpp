// Forms: closing, first placement of the capture window, accelerators, Run.
#include "ui/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_test.h"
#include "ui/speed_button.h"

namespace stickvane::ui {
namespace {

class FormTest : public HeadlessTest {
 protected:
  FormTest() {
    main.SetBounds(0, 0, 600, 398);
    app.SetMainForm(&main);
    scan.SetBorder(FormBorder::None);
    scan.SetStayOnTop(true);
    scan.SetPosition(FormPosition::MainFormCenter);
    scan.SetClientSize(200, 100);
  }

  SpeedButton& AddButton(const std::string& name, const std::string& caption) {
    auto& button = main.Add<SpeedButton>(name);
    button.SetCaption(caption);
    button.OnClick = [this, &button](Component* sender) {
      EXPECT_EQ(sender, &button);
      clicked.push_back(button.Name());
    };
    return button;
  }

  Form main{"frmMain"};
  Form scan{"frmScanKey"};
  std::vector<std::string> clicked;
};

TEST_F(FormTest, ClosingTheMainFormEndsTheProgram) {
  int closes = 0;
  main.OnClose = [&closes](Component*) { ++closes; };
  main.Show();
  main.UserClose();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(app.Terminated());
}

TEST_F(FormTest, ClosingAnotherFormOnlyHidesIt) {
  scan.Show();
  scan.UserClose();
  EXPECT_FALSE(scan.Visible());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(FormTest, EscClosesAnyFormButTheMainOne) {
  main.Show();
  scan.Show();
  int closes = 0;
  scan.OnClose = [&closes](Component*) { ++closes; };
  scan.UserCancel();
  EXPECT_FALSE(scan.Visible());
  EXPECT_EQ(closes, 1);
  main.UserCancel();
  EXPECT_TRUE(main.Visible());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(FormTest, CentredOverTheMainFormOnlyTheFirstTime) {
  main.SetBounds(100, 50, 600, 398);
  scan.Show();
  EXPECT_EQ(scan.Left(), 300);
  EXPECT_EQ(scan.Top(), 199);
  scan.Hide();
  main.SetBounds(0, 0, 600, 398);
  scan.Show();
  EXPECT_EQ(scan.Left(), 300);
  EXPECT_EQ(scan.Top(), 199);
}

TEST_F(FormTest, AcceleratorClicksTheVisibleButtonOfItsLetter) {
  AddButton("sbnConfigLoad", "&Load config");
  AddButton("sbnConfigApply", "&Apply config").SetVisible(false);
  AddButton("sbnExit", "E&xit emulation");
  AddButton("sbnAmpersand", "Save && &quit");

  EXPECT_TRUE(app.UserPressAccelerator('l'));
  EXPECT_TRUE(app.UserPressAccelerator('X'));
  EXPECT_FALSE(app.UserPressAccelerator('a'));  // the hidden Apply button
  EXPECT_FALSE(app.UserPressAccelerator('e'));  // no "&" before it
  EXPECT_FALSE(app.UserPressAccelerator('s'));  // "&&" is a plain ampersand
  EXPECT_TRUE(app.UserPressAccelerator('q'));
  EXPECT_EQ(clicked, (std::vector<std::string>{"sbnConfigLoad", "sbnExit", "sbnAmpersand"}));
}

TEST_F(FormTest, HiddenOrDisabledButtonsTakeNoUserClick) {
  auto& button = AddButton("sbnConfigApply", "&Apply config");
  button.SetVisible(false);
  button.UserClick();
  button.SetVisible(true);
  button.SetEnabled(false);
  button.UserClick();
  EXPECT_TRUE(clicked.empty());
  button.Click();  // program code calls the handler itself
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(FormTest, RunShowsTheMainFormAndEndsAtTerminate) {
  headless::PostMessage([this] {
    EXPECT_TRUE(main.Visible());
    main.UserClose();
  });
  app.Run();
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(headless::PendingMessages(), 0u);
}

TEST_F(FormTest, TerminatedDuringStartUpRunsNoLoop) {
  app.Terminate();
  headless::PostMessage([] { FAIL() << "the loop ran after Terminate"; });
  app.Run();
  EXPECT_FALSE(main.Visible());
}

}  // namespace
}  // namespace stickvane::ui
