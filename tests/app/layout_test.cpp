// The windows as a user sees them: captions, hints, places and sizes.
#include "app/window_texts.h"
#include "keys/assignment_slots.h"
#include "program_fixture.h"

namespace stickvane::test {
namespace {

class LayoutTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
  }
  void ExpectBounds(const std::string& name, ui::Rect bounds) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Control<ui::Control>(name).Bounds(), bounds);
  }
};

TEST_F(LayoutTest, WindowAndPages) {
  EXPECT_EQ(Form().Caption(), "Stickvane");
  EXPECT_EQ(Form().ClientWidth(), 600);
  EXPECT_EQ(Form().ClientHeight(), 398);
  EXPECT_EQ(Form().Border(), ui::FormBorder::Dialog);
  EXPECT_EQ(Form().Font(), (ui::Font{"MS Sans Serif", 8}));
  EXPECT_TRUE(Form().ShowHint());
  auto& pages = Control<ui::PageControl>("pgxMain");
  EXPECT_EQ(pages.Bounds(), (ui::Rect{0, 0, 600, 375}));
  EXPECT_EQ(pages.Style(), ui::TabStyle::Buttons);
  const std::pair<const char*, const char*> expected[] = {
      {"tabHorisontal", "Mouse Horisontal"}, {"tabVertical", "Mouse Vertical"},
      {"tabWheel", "Mouse Wheel"},           {"tabButtons", "Joystick Buttons"},
      {"tabCentering", "Centering"},         {"tabTest", "Test Joystick"},
      {"tabProfiles", "Profiles"},           {"tabAbout", "About"},
  };
  ASSERT_EQ(pages.PageCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(pages.Page(i).Name(), expected[i].first);
    EXPECT_EQ(pages.Page(i).Caption(), expected[i].second);
  }
  EXPECT_TRUE(Control<ui::TabSheet>("tabAbout").Children().empty());
}

TEST_F(LayoutTest, BottomRow) {
  struct Button {
    const char* name;
    int left;
    const char* caption;
    const char* hint;
    bool visible;
  };
  const Button buttons[] = {
      {"sbnConfigLoad", 5, "&Load config", "Load configuration from file", true},
      {"sbnConfigZero", 100, "&Zero config", "Reset configuration to zero values", true},
      {"sbnConfigDefault", 195, "&Default config", "Reset configuration to default", true},
      {"sbnConfigSave", 290, "&Save config", "Save configuration to file", true},
      {"sbnConfigApply", 385, "&Apply config", "Apply configured settings for emulation", false},
      {"sbnExit", 505, "E&xit emulation", "Stop emulation and exit program", true},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.name);
    auto& button = Control<ui::SpeedButton>(b.name);
    EXPECT_EQ(button.Bounds(), (ui::Rect{b.left, 375, 90, 20}));
    EXPECT_EQ(button.Caption(), b.caption);
    EXPECT_EQ(button.Hint(), b.hint);
    EXPECT_EQ(button.Visible(), b.visible);
  }
  // Alt with the marked letter clicks a visible button only.
  Form().Row(MappingPage::Left, 0).cbxWhen->UserSelect(0);
  EXPECT_TRUE(Form().UserPressAccelerator('d'));
  EXPECT_EQ(Form().Row(MappingPage::Left, 0).cbxWhen->ItemIndex(), 1);
  EXPECT_FALSE(Form().UserPressAccelerator('a'));
}

TEST_F(LayoutTest, MappingRows) {
  for (const char* page : {"Left", "Forw", "Wheel"}) {
    for (int n = 1; n <= 8; ++n) {
      const std::string p = page;
      const std::string row = std::to_string(n);
      const int top = 15 + 25 * (n - 1);
      SCOPED_TRACE(p + row);
      ExpectBounds("cbx" + p + row + "When", {25, top, 190, 21});
      ExpectBounds("cbx" + p + row + "Joy", {220, top, 230, 21});
      ExpectBounds("edt" + p + row + "Effect", {490, top, 30, 21});
      ExpectBounds("updn" + p + row, {520, top, 20, 21});
      EXPECT_EQ(Control<ui::Label>("lbl" + p + row).Caption(), row + ")");
      EXPECT_EQ(Control<ui::Label>("lbl" + p + row).Top(), top + 3);
      EXPECT_EQ(Control<ui::Label>("lbl" + p + row + "Effect").Caption(), "with");
      EXPECT_EQ(Control<ui::Label>("lbl" + p + row + "Percent").Left(), 542);
      auto& when = Control<ui::ComboBox>("cbx" + p + row + "When");
      EXPECT_EQ(when.Items().size(), 26u);
      EXPECT_GE(when.DropDownCount(), 26);
      EXPECT_EQ(Control<ui::ComboBox>("cbx" + p + row + "Joy").Items().size(), 9u);
      auto& spinner = Control<ui::UpDown>("updn" + p + row);
      EXPECT_EQ(spinner.Min(), 1);
      EXPECT_EQ(spinner.Max(), 400);
      EXPECT_EQ(spinner.Associate(), &Control<ui::Edit>("edt" + p + row + "Effect"));
    }
  }
  EXPECT_EQ(Control<ui::GroupBox>("grpVertical").Caption(), "When mouse moves forward...");
  ExpectBounds("edtWheelSteps", {120, 225, 30, 21});
  ExpectBounds("updnWheelSteps", {150, 225, 16, 21});
  ExpectBounds("bvlWheelSeparator", {10, 210, 571, 10});
  EXPECT_EQ(Control<ui::Label>("lblWheelSteps").Caption(),
            "steps from minimal to maximal position.");
}

TEST_F(LayoutTest, HelpMemos) {
  const std::pair<const char*, std::vector<std::string_view>> memos[] = {
      {"memHorisontal", HorisontalHelp()},
      {"memVertical", VerticalHelp()},
      {"memWheel", WheelHelp()},
      {"memCentering", CenteringHelp()},
  };
  for (const auto& [name, paragraphs] : memos) {
    SCOPED_TRACE(name);
    auto& memo = Control<ui::Memo>(name);
    EXPECT_EQ(memo.Bounds(), (ui::Rect{5, 250, 581, 90}));
    EXPECT_TRUE(memo.ReadOnly());
    EXPECT_FALSE(memo.TabStop());
    EXPECT_TRUE(memo.WordWrap());
    EXPECT_EQ(std::vector<std::string_view>(memo.Lines().begin(), memo.Lines().end()), paragraphs);
  }
  EXPECT_EQ(HorisontalHelp()[2],
            "\"Always\" condition will be in effect regardless of mouse buttons and register keys "
            "state.");
}

TEST_F(LayoutTest, AssignmentSlots) {
  const int defineLefts[] = {5, 155, 300, 445};
  const int clearLefts[] = {130, 275, 420, 565};
  for (const AssignmentGroup& group : kAssignmentGroups) {
    SCOPED_TRACE(group.name);
    auto& box = Control<ui::GroupBox>(std::string(group.name));
    EXPECT_EQ(box.Parent()->Name(), group.page);
    EXPECT_EQ(box.Height(), 43);
    EXPECT_EQ(box.Caption(), group.caption);
    for (int i = 0; i < group.slotCount; ++i) {
      const AssignmentSlot& slot = kAssignmentSlots[group.firstCell + i];
      auto& define = Control<ui::SpeedButton>(std::string(slot.defineButton));
      auto& clear = Control<ui::SpeedButton>(std::string(slot.clearButton));
      EXPECT_EQ(define.Parent(), &box);
      EXPECT_EQ(define.Bounds(), (ui::Rect{defineLefts[i], 15, i == 0 ? 125 : 120, 20}));
      EXPECT_EQ(clear.Bounds(), (ui::Rect{clearLefts[i], 15, 20, 20}));
      EXPECT_EQ(define.Tag(), slot.tag);
      EXPECT_EQ(clear.Tag(), slot.tag);
      EXPECT_EQ(clear.Caption(), "X");
      EXPECT_EQ(define.Hint(), "Press to assign joystick button");
      EXPECT_EQ(clear.Hint(), "Press to remove joystick button assignment");
    }
  }
  EXPECT_EQ(Control<ui::GroupBox>("grpJoyButton8").Top(), 7 * 43);
  EXPECT_EQ(Control<ui::GroupBox>("grpMouseJoyDisable2").Top(), 4 * 43);
}

TEST(AssignmentGroupsTest, CoverTheSlotsInOrder) {
  int nextCell = 0;
  for (const AssignmentGroup& group : kAssignmentGroups) {
    EXPECT_EQ(group.firstCell, nextCell) << group.name;
    nextCell += group.slotCount;
  }
  EXPECT_EQ(nextCell, kAssignmentSlotCount);
}

TEST_F(LayoutTest, EachSlotSitsInItsGroupOnItsPage) {
  struct Case {
    const char* button;
    const char* group;
    const char* page;
    const char* caption;
  };
  const Case cases[] = {
      {"sbnDefineJoyB00", "grpJoyButton1", "tabButtons",
       "Joystick Button 1 is emulated by any of..."},
      {"sbnUndefineJoyB13", "grpJoyButton2", "tabButtons",
       "Joystick Button 2 is emulated by any of..."},
      {"sbnDefineJoyB73", "grpJoyButton8", "tabButtons",
       "Joystick Button 8 is emulated by any of..."},
      {"sbnDefineMouseXCentre1", "grpMouseCentreX", "tabCentering",
       "Set mouse position to screen width centre by hitting ANY of defined buttons..."},
      {"sbnUndefineMouseYCentre4", "grpMouseCentreY", "tabCentering",
       "Set mouse position to screen height centre by hitting ANY of defined buttons..."},
      {"sbnDefineMouseWCentre2", "grpMouseCentreW", "tabCentering",
       "Set mouse wheel to centre of rolling interval by hitting ANY of defined buttons..."},
      {"sbnDefineJoyIgnore11", "grpMouseJoyDisable1", "tabCentering",
       "Disable joystick movements by holding BOTH buttons down..."},
      {"SpeedButton4", "grpMouseJoyDisable1", "tabCentering",
       "Disable joystick movements by holding BOTH buttons down..."},
      {"sbnDefineJoyIgnore22", "grpMouseJoyDisable2", "tabCentering",
       "Disable joystick movements by holding BOTH buttons down (variant \"B\")..."},
      {"SpeedButton10", "grpMouseJoyDisable2", "tabCentering",
       "Disable joystick movements by holding BOTH buttons down (variant \"B\")..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const auto* group =
        dynamic_cast<const ui::GroupBox*>(Control<ui::SpeedButton>(c.button).Parent());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), c.group);
    EXPECT_EQ(group->Caption(), c.caption);
    EXPECT_EQ(group->Parent()->Name(), c.page);
  }
}

TEST_F(LayoutTest, TestPage) {
  ExpectBounds("grpMouse", {0, 0, 185, 344});
  ExpectBounds("grpJoyState", {185, 0, 185, 344});
  ExpectBounds("grpJoyVisual", {370, 0, 222, 344});
  for (const char* name : {"sgrdMouseTest", "sgrdJoyTest"}) {
    SCOPED_TRACE(name);
    auto& grid = Control<ui::StringGrid>(name);
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 19);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.DefaultColWidth(), 90);
    EXPECT_EQ(grid.DefaultRowHeight(), 16);
    EXPECT_FALSE(grid.Enabled());
  }
  ExpectBounds("pnlXY", {15, 15, 200, 200});
  ExpectBounds("shpJoy", {95, 95, 10, 10});
  ExpectBounds("shpCentreHorisontal", {99, 1, 1, 197});
  ExpectBounds("shpCentreVertical", {1, 99, 197, 1});
  ExpectBounds("pnlThrottle", {5, 15, 10, 200});
  ExpectBounds("pnlYaw", {15, 215, 200, 10});
  EXPECT_EQ(Control<ui::Shape>("shpThrottle").Height(), 98);
  EXPECT_EQ(Control<ui::Shape>("shpYaw").Width(), 98);
  for (int n = 1; n <= 8; ++n) {
    auto& panel = Control<ui::Panel>("pnlJoyB" + std::to_string(n));
    EXPECT_EQ(panel.Bounds(), (ui::Rect{15 + 25 * (n - 1), 230, 20, 20}));
    EXPECT_EQ(panel.Caption(), std::to_string(n));
    EXPECT_EQ(panel.BevelOuter(), ui::BevelCut::Raised);
  }
}

TEST_F(LayoutTest, CaptureWindow) {
  EXPECT_FALSE(ScanKey().Visible());
  EXPECT_EQ(ScanKey().Border(), ui::FormBorder::None);
  EXPECT_TRUE(ScanKey().StayOnTop());
  EXPECT_EQ(ScanKey().ClientWidth(), 200);
  EXPECT_EQ(ScanKey().ClientHeight(), 100);
  EXPECT_EQ(ScanKey().Caption(), "Assign joystick button...");
  EXPECT_EQ(ScanKey().pnlScan->Bounds(), (ui::Rect{5, 5, 191, 91}));
  const std::pair<ui::Label*, const char*> labels[] = {
      {ScanKey().lblPressKey, "Press any mouse button or key"},
      {ScanKey().lblPressMouse1, "(Mouse buttons should be pressed"},
      {ScanKey().Label1, "within this window only)"},
  };
  for (const auto& [label, caption] : labels) {
    EXPECT_EQ(label->Caption(), caption);
    EXPECT_EQ(label->Left(), 5);
    EXPECT_EQ(label->Width(), 181);
    EXPECT_EQ(label->Alignment(), ui::TextAlignment::Center);
    EXPECT_FALSE(label->AutoSize());
  }
}

}  // namespace
}  // namespace stickvane::test
