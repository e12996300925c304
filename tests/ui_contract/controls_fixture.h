#pragma once
// The main window as the program lays it out, at its sizes: a page of the mapping row with its
// wheel line and memo, an about page, a status panel and the button row (one accelerator letter
// on a hidden and a showing button). Shown through the toolkit's driver before each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit_driver.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/bevel.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/up_down.h"

namespace stickvane::ui::toolkit_test {

class ControlsFixture : public ::testing::Test {
 protected:
  ControlsFixture() {
    form.SetCaption("Stickvane");
    form.SetBounds(20, 30, 600, 398);
    form.SetShowHint(true);
    application.SetMainForm(&form);
    application.SetHintPause(500);
    application.SetHintHidePause(5000);
    application.SetHintShortCuts(true);

    pages.SetBounds(0, 0, 600, 375);
    pages.SetStyle(TabStyle::Buttons);
    group.SetBounds(0, 0, 592, 344);
    group.SetCaption("When mouse moves to left...");

    row.SetBounds(10, 18, 12, 13);
    row.SetCaption("1)");
    steps.SetBounds(10, 190, 5, 5);
    steps.SetCaption("steps from minimal to maximal position.");
    centred.SetAutoSize(false);
    centred.SetAlignment(TextAlignment::Center);
    centred.SetBounds(300, 190, 181, 13);
    centred.SetCaption("centred");
    when.SetBounds(25, 15, 190, 21);
    when.SetDropDownCount(36);
    std::vector<std::string> conditions;
    for (int i = 0; i < 26; ++i) conditions.push_back("Condition " + std::to_string(i));
    when.SetItems(conditions);
    edit.SetBounds(490, 15, 30, 21);
    // The program's filter for its number edits: digits only.
    edit.OnKeyPress = [](Component*, char& key) {
      if (key < '0' || key > '9') key = '\0';
    };
    edit.OnChange = [this](Component*) { ++editChanges; };
    spinner.SetBounds(520, 15, 20, 21);
    spinner.SetRange(1, 400);
    spinner.SetPosition(100);
    spinner.SetAssociate(&edit);
    bevel.SetBounds(10, 210, 571, 10);
    bevel.SetShape(BevelShape::BottomLine);
    memo.SetBounds(5, 250, 581, 90);
    memo.SetReadOnly(true);
    memo.SetTabStop(false);
    memo.SetScrollBars(ScrollBars::Vertical);
    memo.AddLine("First paragraph.");
    memo.AddLine("Second paragraph.");

    status.SetBounds(200, 375, 100, 20);
    marker.SetBounds(45, 5, 10, 10);

    const auto button = [this](SpeedButton& b, int left, const char* caption, const char* clicked) {
      b.SetBounds(left, 375, 90, 20);
      b.SetCaption(caption);
      b.OnClick = [this, clicked](Component*) { clicks.push_back(clicked); };
    };
    button(load, 5, "&Load config", "load");
    load.SetHint("Load configuration from file");
    button(apply, 385, "&Apply config", "apply");
    apply.SetVisible(false);
    button(hiddenExit, 300, "E&xit", "hidden exit");
    hiddenExit.SetVisible(false);
    button(exit, 505, "E&xit emulation", "exit");
  }

  void SetUp() override {
    driver->Show(form);
    Pump();
    editChanges = 0;
  }

  static void Pump() { backend::ProcessMessages(); }

  std::unique_ptr<ToolkitDriver> driver = MakeToolkitDriver();
  Application application;
  Form form{"frmMain"};  // after the application: windows go before it
  PageControl& pages = form.Add<PageControl>("pgxMain");
  TabSheet& first = pages.AddPage("tabHorisontal", "Mouse Horisontal");
  TabSheet& about = pages.AddPage("tabAbout", "About");
  GroupBox& group = first.Add<GroupBox>("grpHorisontal");
  Label& row = group.Add<Label>("lblLeft1");
  Label& steps = group.Add<Label>("lblSteps");
  Label& centred = group.Add<Label>("lblCentred");
  ComboBox& when = group.Add<ComboBox>("cbxLeft1When");
  Edit& edit = group.Add<Edit>("edtLeft1Effect");
  UpDown& spinner = group.Add<UpDown>("updnLeft1");
  Bevel& bevel = group.Add<Bevel>("bvlWheelSeparator");
  Memo& memo = group.Add<Memo>("memHorisontal");
  Panel& status = form.Add<Panel>("pnlStatus");
  Shape& marker = status.Add<Shape>("shpJoy");
  SpeedButton& load = form.Add<SpeedButton>("sbnConfigLoad");
  SpeedButton& apply = form.Add<SpeedButton>("sbnConfigApply");
  SpeedButton& hiddenExit = form.Add<SpeedButton>("sbnHiddenExit");
  SpeedButton& exit = form.Add<SpeedButton>("sbnExit");
  int editChanges = 0;
  std::vector<std::string> clicks;
};

}  // namespace stickvane::ui::toolkit_test
