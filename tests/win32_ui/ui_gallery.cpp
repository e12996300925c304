// One window with every kind of control at the program's sizes and with its longest texts,
// for a screenshot: the page given on the command line is shown until the marker file given
// with it is removed (or half a minute has passed).
//
//   ui_gallery.exe <page index> <marker file>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/window_texts.h"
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
#include "ui/string_grid.h"
#include "ui/up_down.h"

namespace stickvane::ui {
namespace {

constexpr int kMarkerWaitMs = 30000;

std::vector<std::string> Strings(const auto& texts) {
  return {texts.begin(), texts.end()};
}

Label& AddLabel(Control& parent, const std::string& name, int left, int top,
                const std::string& caption) {
  auto& label = parent.Add<Label>(name);
  label.SetBounds(left, top, static_cast<int>(caption.size()) * 6, 13);
  label.SetCaption(caption);
  return label;
}

void AddMappingRow(GroupBox& group, int row, int condition, int action) {
  const int top = 15 + 25 * row;
  const std::string n = std::to_string(row + 1);
  AddLabel(group, "lblLeft" + n, 10, top + 3, n + ")");
  auto& when = group.Add<ComboBox>("cbxLeft" + n + "When");
  when.SetBounds(25, top, 190, 21);
  when.SetItems(Strings(kConditionItems));
  when.SetDropDownCount(36);
  when.SetItemIndex(condition);
  auto& joy = group.Add<ComboBox>("cbxLeft" + n + "Joy");
  joy.SetBounds(220, top, 230, 21);
  joy.SetItems(Strings(kActionItems));
  joy.SetItemIndex(action);
  AddLabel(group, "lblLeft" + n + "Effect", 460, top + 3, "with");
  auto& edit = group.Add<Edit>("edtLeft" + n + "Effect");
  edit.SetBounds(490, top, 30, 21);
  auto& spinner = group.Add<UpDown>("updnLeft" + n);
  spinner.SetBounds(520, top, 20, 21);
  spinner.SetRange(1, 400);
  spinner.SetPosition(400);
  spinner.SetAssociate(&edit);
  AddLabel(group, "lblLeft" + n + "Percent", 542, top + 3, "% effect");
}

void BuildMappingPage(TabSheet& page) {
  auto& group = page.Add<GroupBox>("grpHorisontal");
  group.SetBounds(0, 0, 592, 344);
  group.SetCaption("When mouse moves to left...");
  AddMappingRow(group, 0, 7, 6);  // the longest condition and action
  AddMappingRow(group, 1, 1, 1);

  auto& separator = group.Add<Bevel>("bvlWheelSeparator");
  separator.SetBounds(10, 210, 571, 10);
  separator.SetShape(BevelShape::BottomLine);
  AddLabel(group, "lblWheelMakes", 10, 228, "Mouse Wheel makes");
  auto& steps = group.Add<Edit>("edtWheelSteps");
  steps.SetBounds(120, 225, 30, 21);
  auto& spinner = group.Add<UpDown>("updnWheelSteps");
  spinner.SetBounds(150, 225, 16, 21);
  spinner.SetRange(1, 400);
  spinner.SetPosition(400);
  spinner.SetAssociate(&steps);
  AddLabel(group, "lblWheelSteps", 175, 228, "steps from minimal to maximal position.");

  auto& memo = group.Add<Memo>("memHorisontal");
  memo.SetBounds(5, 250, 581, 90);
  memo.SetReadOnly(true);
  memo.SetTabStop(false);
  memo.SetColor(clBtnFace);
  memo.SetScrollBars(ScrollBars::Vertical);
  for (std::string_view paragraph : HorisontalHelp()) memo.AddLine(std::string(paragraph));
}

void BuildButtonsPage(TabSheet& page) {
  const char* captions[] = {"Joystick Button 1 is emulated by any of...",
                            "Disable joystick movements by holding BOTH buttons down (variant "
                            "\"B\")..."};
  for (int g = 0; g < 2; ++g) {
    auto& box = page.Add<GroupBox>("grpJoyButton" + std::to_string(g + 1));
    box.SetBounds(0, 43 * g, 592, 43);
    box.SetCaption(captions[g]);
    const int defineLefts[] = {5, 155, 300, 445};
    const int clearLefts[] = {130, 275, 420, 565};
    const char* keys[] = {"<not defined>", "(Button3)", "(RCtrl)", "(LShift)"};
    for (int i = 0; i < 4; ++i) {
      auto& define = box.Add<SpeedButton>("sbnDefine" + std::to_string(g) + std::to_string(i));
      define.SetBounds(defineLefts[i], 15, i == 0 ? 125 : 120, 20);
      define.SetCaption(keys[i]);
      auto& clear = box.Add<SpeedButton>("sbnUndefine" + std::to_string(g) + std::to_string(i));
      clear.SetBounds(clearLefts[i], 15, 20, 20);
      clear.SetCaption("X");
    }
  }
}

StringGrid& AddGrid(TabSheet& page, const std::string& name, const std::string& caption, int left) {
  auto& group = page.Add<GroupBox>("grp" + name);
  group.SetBounds(left, 0, 185, 344);
  group.SetCaption(caption);
  auto& grid = group.Add<StringGrid>("sgrd" + name);
  grid.SetAlign(Align::Client);
  grid.SetFixed(1, 0);
  grid.SetSize(2, 19);
  grid.SetDefaultColWidth(90);
  grid.SetDefaultRowHeight(16);
  grid.SetScrollBars(ScrollBars::Vertical);
  grid.SetEnabled(false);
  return grid;
}

Panel& AddPanel(Control& parent, const std::string& name, Rect bounds, Color color) {
  auto& panel = parent.Add<Panel>(name);
  panel.SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  panel.SetColor(color);
  panel.SetBevelInner(BevelCut::Raised);
  panel.SetBevelOuter(BevelCut::Lowered);
  return panel;
}

void BuildTestPage(TabSheet& page) {
  StringGrid& mouse = AddGrid(page, "MouseTest", "Mouse State", 0);
  StringGrid& joy = AddGrid(page, "JoyTest", "Joystick State (non-calibrated)", 185);
  for (int row = 0; row < 19; ++row) mouse.SetCell(0, row, std::string(kMouseTestLabels[row]));
  for (int row = 0; row < 12; ++row) joy.SetCell(0, row, std::string(kJoyTestLabels[row]));
  mouse.SetCell(1, 0, "512");
  mouse.SetCell(1, 3, "0.500000");
  mouse.SetCell(1, 6, "Pressed");
  mouse.SetCell(1, 18, "<not defined>");
  joy.SetCell(1, 0, "16384");
  joy.SetCell(1, 4, "Pressed");

  auto& visual = page.Add<GroupBox>("grpJoyVisual");
  visual.SetBounds(370, 0, 222, 344);
  visual.SetCaption("Joystick Visualisation (non-calibrated)");
  auto& xy = AddPanel(visual, "pnlXY", {15, 15, 200, 200}, clWindow);
  auto& marker = xy.Add<Shape>("shpJoy");
  marker.SetBrushColor(clHighlight);
  marker.SetType(ShapeType::RoundSquare);
  marker.SetPenStyle(PenStyle::Clear);
  marker.SetBounds(95, 60, 10, 10);
  xy.Add<Shape>("shpCentreHorisontal").SetBounds(99, 1, 1, 197);
  xy.Add<Shape>("shpCentreVertical").SetBounds(1, 99, 197, 1);
  for (Control* line :
       {xy.FindControl("shpCentreHorisontal"), xy.FindControl("shpCentreVertical")}) {
    line->SetColor(clBlack);
  }
  auto& throttle = AddPanel(visual, "pnlThrottle", {5, 15, 10, 200}, clBtnFace);
  auto& bar = throttle.Add<Shape>("shpThrottle");
  bar.SetBrushColor(clHighlight);
  bar.SetAlign(Align::Bottom);
  bar.SetBounds(0, 0, 6, 140);
  auto& yaw = AddPanel(visual, "pnlYaw", {15, 215, 200, 10}, clBtnFace);
  auto& yawBar = yaw.Add<Shape>("shpYaw");
  yawBar.SetBrushColor(clHighlight);
  yawBar.SetAlign(Align::Left);
  yawBar.SetBounds(0, 0, 98, 6);
  for (int n = 1; n <= 8; ++n) {
    auto& button = visual.Add<Panel>("pnlJoyB" + std::to_string(n));
    button.SetBounds(15 + 25 * (n - 1), 230, 20, 20);
    button.SetCaption(std::to_string(n));
    const bool pressed = n == 1;
    button.SetColor(pressed ? clHighlight : clBtnFace);
    button.SetBevelInner(BevelCut::None);
    button.SetBevelOuter(pressed ? BevelCut::Lowered : BevelCut::Raised);
  }
}

void BuildBottomRow(Form& form) {
  struct Button {
    const char* name;
    int left;
    const char* caption;
    bool visible;
  };
  const Button buttons[] = {{"sbnConfigLoad", 5, "&Load config", true},
                            {"sbnConfigZero", 100, "&Zero config", true},
                            {"sbnConfigDefault", 195, "&Default config", true},
                            {"sbnConfigSave", 290, "&Save config", true},
                            {"sbnConfigApply", 385, "&Apply config", false},
                            {"sbnExit", 505, "E&xit emulation", true}};
  for (const Button& b : buttons) {
    auto& button = form.Add<SpeedButton>(b.name);
    button.SetBounds(b.left, 375, 90, 20);
    button.SetCaption(b.caption);
    button.SetVisible(b.visible);
  }
}

void BuildCaptureForm(Form& form) {
  form.SetBorder(FormBorder::None);
  form.SetStayOnTop(true);
  form.SetCaption("Assign joystick button...");
  form.SetBounds(640, 20, 200, 100);
  auto& panel = form.Add<Panel>("pnlScan");
  panel.SetBounds(5, 5, 191, 91);
  panel.SetBevelOuter(BevelCut::Raised);
  const std::pair<int, const char*> lines[] = {{25, "Press any mouse button or key"},
                                               {50, "(Mouse buttons should be pressed"},
                                               {65, "within this window only)"}};
  for (const auto& [top, text] : lines) {
    auto& label = panel.Add<Label>("lbl" + std::to_string(top));
    label.SetAutoSize(false);
    label.SetAlignment(TextAlignment::Center);
    label.SetBounds(5, top, 181, 13);
    label.SetCaption(text);
  }
}

int Run(int page, const std::string& marker) {
  Application application;
  application.SetTitle("Stickvane");
  Form form("frmMain");
  form.SetCaption("Stickvane");
  form.SetBounds(0, 0, 600, 398);
  application.SetMainForm(&form);
  auto& pages = form.Add<PageControl>("pgxMain");
  pages.SetBounds(0, 0, 600, 375);
  pages.SetStyle(TabStyle::Buttons);
  BuildMappingPage(pages.AddPage("tabHorisontal", "Mouse Horisontal"));
  pages.AddPage("tabVertical", "Mouse Vertical");
  pages.AddPage("tabWheel", "Mouse Wheel");
  BuildButtonsPage(pages.AddPage("tabButtons", "Joystick Buttons"));
  pages.AddPage("tabCentering", "Centering");
  BuildTestPage(pages.AddPage("tabTest", "Test Joystick"));
  pages.AddPage("tabAbout", "About");
  pages.SetActivePageIndex(page);
  BuildBottomRow(form);
  Form capture("frmScanKey");
  BuildCaptureForm(capture);

  form.Show();
  capture.Show();
  const DWORD shown = GetTickCount();
  // Let everything paint before saying so.
  while (GetTickCount() - shown < 1000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    backend::ProcessMessages();
  }
  if (FILE* file = std::fopen(marker.c_str(), "w")) {
    std::fputs("shown\n", file);
    std::fclose(file);
  }
  while (GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES &&
         GetTickCount() - shown < kMarkerWaitMs) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    backend::ProcessMessages();
  }
  return 0;
}

}  // namespace
}  // namespace stickvane::ui

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ui_gallery <page index> <marker file>\n");
    return 2;
  }
  return stickvane::ui::Run(std::atoi(argv[1]), argv[2]);
}
