#pragma once
// The main window as the program lays it out, built with its own layout rules: a page with the
// first mapping row, a wheel line and the help memo, an about page, a status panel and the
// button row (one accelerator letter on a hidden and a showing button). Shown through the
// toolkit's driver before each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window_layout.h"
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

    // Far too small for its caption: the toolkit sizes it.
    steps.SetBounds(10, 190, 5, 5);
    centred.SetAutoSize(false);
    centred.SetAlignment(TextAlignment::Center);
    centred.SetBounds(300, 190, 181, 13);
    centred.SetCaption("centred");
    std::vector<std::string> conditions;
    for (int i = 0; i < 26; ++i) conditions.push_back("Condition " + std::to_string(i));
    when.SetItems(conditions);
    // The program's filter for its number edits: digits only.
    edit.OnKeyPress = [](Component*, char& key) {
      if (key < '0' || key > '9') key = '\0';
    };
    edit.OnChange = [this](Component*) { ++editChanges; };
    bevel.SetBounds(10, 210, 571, 10);
    bevel.SetShape(BevelShape::BottomLine);
    memo.AddLine("First paragraph.");
    memo.AddLine("Second paragraph.");

    status.SetBounds(200, 375, 100, 20);
    marker.SetBounds(45, 5, 10, 10);

    const auto record = [this](SpeedButton& b, const char* clicked) {
      b.OnClick = [this, clicked](Component*) { clicks.push_back(clicked); };
    };
    record(load, "load");
    record(apply, "apply");
    apply.SetVisible(false);
    record(hiddenExit, "hidden exit");
    hiddenExit.SetVisible(false);
    record(exit, "exit");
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
  // The first mapping row as the main window builds it.
  MappingRowControls mapping = BuildMappingRow(group, "Left", 0);
  Label& row = *mapping.lblRow;
  ComboBox& when = *mapping.cbxWhen;
  Edit& edit = *mapping.edtEffect;
  UpDown& spinner = *mapping.updn;
  Label& steps = AddLabel(group, "lblSteps", 10, 190, "steps from minimal to maximal position.");
  Label& centred = group.Add<Label>("lblCentred");
  Bevel& bevel = group.Add<Bevel>("bvlWheelSeparator");
  Memo& memo = AddHelpMemo(group, "memHorisontal");
  Panel& status = form.Add<Panel>("pnlStatus");
  Shape& marker = status.Add<Shape>("shpJoy");
  SpeedButton& load =
      AddBottomButton(form, "sbnConfigLoad", 5, "&Load config", "Load configuration from file");
  SpeedButton& apply = AddBottomButton(form, "sbnConfigApply", 385, "&Apply config",
                                       "Apply configured settings for emulation");
  SpeedButton& hiddenExit = AddBottomButton(form, "sbnHiddenExit", 300, "E&xit", "");
  SpeedButton& exit =
      AddBottomButton(form, "sbnExit", 505, "E&xit emulation", "Stop emulation and exit program");
  int editChanges = 0;
  std::vector<std::string> clicks;
};

}  // namespace stickvane::ui::toolkit_test
