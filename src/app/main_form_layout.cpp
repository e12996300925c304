// The window's controls, their places, texts and event wiring.
#include <string>

#include "app/main_form.h"
#include "app/window_layout.h"
#include "app/window_texts.h"
#include "config/settings.h"

namespace stickvane {

namespace {

constexpr int kClientWidth = 600;
constexpr int kClientHeight = 398;
constexpr int kBoxHeight = 21;
constexpr int kAssignmentGroupHeight = 43;
constexpr int kSlotTop = 15;
constexpr int kDefineLefts[] = {5, 155, 300, 445};
constexpr int kClearLefts[] = {130, 275, 420, 565};
constexpr int kButtonHeight = 20;

}  // namespace

void TfrmMain::BuildWindow() {
  SetVisible(false);  // shown by the message loop once start-up is done
  SetCaption("Stickvane");
  SetBorder(ui::FormBorder::Dialog);
  SetClientSize(kClientWidth, kClientHeight);
  SetColor(ui::clBtnFace);
  SetFont(ui::Font{"MS Sans Serif", 8});
  SetShowHint(true);

  pgxMain_ = &Add<ui::PageControl>("pgxMain");
  pgxMain_->SetBounds(0, 0, kClientWidth, 375);
  pgxMain_->SetStyle(ui::TabStyle::Buttons);

  BuildMappingPage(pgxMain_->AddPage("tabHorisontal", "Mouse Horisontal"), MappingPage::Left,
                   "Left", "grpHorisontal", "When mouse moves to left...", "memHorisontal");
  BuildMappingPage(pgxMain_->AddPage("tabVertical", "Mouse Vertical"), MappingPage::Forw, "Forw",
                   "grpVertical", "When mouse moves forward...", "memVertical");
  BuildMappingPage(pgxMain_->AddPage("tabWheel", "Mouse Wheel"), MappingPage::Wheel, "Wheel",
                   "grpWheel", "When mouse wheel rolled forward...", "memWheel");

  auto& tabButtons = pgxMain_->AddPage("tabButtons", "Joystick Buttons");
  auto& tabCentering = pgxMain_->AddPage("tabCentering", "Centering");
  int buttonsTop = 0;
  int centeringTop = 0;
  for (const AssignmentGroup& group : kAssignmentGroups) {
    const bool onButtons = group.page == "tabButtons";
    int& top = onButtons ? buttonsTop : centeringTop;
    BuildAssignmentGroup(onButtons ? tabButtons : tabCentering, group, top);
    top += kAssignmentGroupHeight;
  }
  memCentering_ = &AddHelpMemo(tabCentering, "memCentering");

  tabTest_ = &pgxMain_->AddPage("tabTest", "Test Joystick");
  BuildTestPage(*tabTest_);
  tabProfiles_ = &pgxMain_->AddPage("tabProfiles", "Profiles");
  BuildProfilesPage(*tabProfiles_);
  pgxMain_->OnChange = [this](ui::Component*) {
    TestPageShown();
    ProfilesPageShown();
  };
  tabAbout_ = &pgxMain_->AddPage("tabAbout", "About");

  BuildBottomRow();

  const std::string filter = "Qorvix Configs (*.qvx)|*.qvx";
  ui::FileDialogOptions options;
  options.hideReadOnly = true;
  options.pathMustExist = true;
  options.overwritePrompt = false;
  options.enableSizing = true;
  for (ui::FileDialog* dialog : {&dlgOpen_, &dlgSave_}) {
    dialog->SetFilter(filter);
    dialog->SetDefaultExt("qvx");
    options.fileMustExist = dialog == &dlgOpen_;
    dialog->SetOptions(options);
  }
}

void TfrmMain::BuildMappingPage(ui::TabSheet& page, MappingPage which, std::string_view pageName,
                                std::string_view groupName, std::string_view groupCaption,
                                std::string_view memoName) {
  auto& group = page.Add<ui::GroupBox>(std::string(groupName));
  group.SetBounds(0, 0, kPageWidth, kPageHeight);
  group.SetCaption(std::string(groupCaption));

  const std::string prefix(pageName);
  for (int row = 0; row < kRowsPerPage; ++row) {
    MappingRowControls& controls = rows_[static_cast<int>(which)][row];
    controls = BuildMappingRow(group, prefix, row);
    // Wired once the row is built, so building it compiles nothing.
    controls.cbxWhen->OnChange = [this](ui::Component* s) { sbnConfigApplyClick(s); };
    controls.cbxJoy->OnChange = [this](ui::Component* s) { sbnConfigApplyClick(s); };
    controls.edtEffect->OnKeyPress = [this](ui::Component* s, char& key) {
      edtEffectKeyPress(s, key);
    };
    controls.edtEffect->OnChange = [this](ui::Component* s) { sbnConfigApplyClick(s); };
  }

  if (which == MappingPage::Wheel) BuildWheelSteps(group);

  ui::Memo& memo = AddHelpMemo(group, std::string(memoName));
  (which == MappingPage::Left   ? memHorisontal_
   : which == MappingPage::Forw ? memVertical_
                                : memWheel_) = &memo;
}

void TfrmMain::BuildWheelSteps(ui::GroupBox& group) {
  auto& separator = group.Add<ui::Bevel>("bvlWheelSeparator");
  separator.SetBounds(10, 210, 571, 10);
  separator.SetShape(ui::BevelShape::BottomLine);

  AddLabel(group, "lblWheelMakes", 10, 228, "Mouse Wheel makes");

  auto& edit = group.Add<ui::Edit>("edtWheelSteps");
  edit.SetBounds(120, 225, 30, kBoxHeight);
  edit.SetText(std::to_string(kDefaultWheelSteps));
  edit.OnKeyPress = [this](ui::Component* s, char& key) { edtEffectKeyPress(s, key); };

  updnWheelSteps_ = &group.Add<ui::UpDown>("updnWheelSteps");
  updnWheelSteps_->SetBounds(150, 225, 16, kBoxHeight);
  updnWheelSteps_->SetRange(kPercentMin, kPercentMax);
  updnWheelSteps_->SetPosition(kDefaultWheelSteps);
  updnWheelSteps_->SetAssociate(&edit);
  // A new step count is picked up by the next compilation, whatever starts it.

  AddLabel(group, "lblWheelSteps", 175, 228, "steps from minimal to maximal position.");
}

void TfrmMain::BuildAssignmentGroup(ui::TabSheet& page, const AssignmentGroup& group, int top) {
  auto& box = page.Add<ui::GroupBox>(std::string(group.name));
  box.SetBounds(0, top, kPageWidth, kAssignmentGroupHeight);
  box.SetCaption(std::string(group.caption));

  for (int i = 0; i < group.slotCount; ++i) {
    const int cell = group.firstCell + i;
    const AssignmentSlot& slot = kAssignmentSlots[cell];

    auto& define = box.Add<ui::SpeedButton>(std::string(slot.defineButton));
    define.SetBounds(kDefineLefts[i], kSlotTop, i == 0 ? 125 : 120, kButtonHeight);
    define.SetCaption("<not defined>");
    define.SetHint("Press to assign joystick button");
    define.SetTag(slot.tag);
    define.SetSpacing(0);
    define.OnClick = [this](ui::Component* s) { sbnDefineJoyBtnClick(s); };
    defineButtons_[cell] = &define;

    auto& clear = box.Add<ui::SpeedButton>(std::string(slot.clearButton));
    clear.SetBounds(kClearLefts[i], kSlotTop, kButtonHeight, kButtonHeight);
    clear.SetCaption("X");
    clear.SetHint("Press to remove joystick button assignment");
    clear.SetTag(slot.tag);
    clear.OnClick = [this](ui::Component* s) { sbnUndefineJoyBtnClick(s); };
    clearButtons_[cell] = &clear;
  }
}

void TfrmMain::BuildTestPage(ui::TabSheet& page) {
  const auto addGrid = [&page](std::string groupName, std::string caption, int left,
                               std::string gridName) -> ui::StringGrid& {
    auto& group = page.Add<ui::GroupBox>(std::move(groupName));
    group.SetBounds(left, 0, 185, kPageHeight);
    group.SetCaption(std::move(caption));
    auto& grid = group.Add<ui::StringGrid>(std::move(gridName));
    grid.SetAlign(ui::Align::Client);
    grid.SetFixed(1, 0);
    grid.SetSize(2, 19);
    grid.SetDefaultColWidth(90);
    grid.SetDefaultRowHeight(16);
    grid.SetScrollBars(ui::ScrollBars::Vertical);
    grid.SetEnabled(false);
    return grid;
  };
  sgrdMouseTest_ = &addGrid("grpMouse", "Mouse State", 0, "sgrdMouseTest");
  sgrdJoyTest_ = &addGrid("grpJoyState", "Joystick State (non-calibrated)", 185, "sgrdJoyTest");

  auto& visual = page.Add<ui::GroupBox>("grpJoyVisual");
  visual.SetBounds(370, 0, kPageWidth - 370, kPageHeight);
  visual.SetCaption("Joystick Visualisation (non-calibrated)");
  BuildJoystickDrawing(visual);
}

void TfrmMain::BuildJoystickDrawing(ui::GroupBox& group) {
  const auto addPanel = [&group](std::string name, int left, int top, int width, int height,
                                 ui::Color color) -> ui::Panel& {
    auto& panel = group.Add<ui::Panel>(std::move(name));
    panel.SetBounds(left, top, width, height);
    panel.SetColor(color);
    panel.SetCaption("");
    panel.SetBevelInner(ui::BevelCut::Raised);
    panel.SetBevelOuter(ui::BevelCut::Lowered);
    return panel;
  };
  const auto addShape = [](ui::Panel& panel, std::string name, ui::Color color) -> ui::Shape& {
    auto& shape = panel.Add<ui::Shape>(std::move(name));
    shape.SetBrushColor(color);
    return shape;
  };

  auto& pnlXY = addPanel("pnlXY", 15, 15, 200, 200, ui::clWindow);
  shpJoy_ = &addShape(pnlXY, "shpJoy", ui::clHighlight);
  shpJoy_->SetType(ui::ShapeType::RoundSquare);
  shpJoy_->SetPenStyle(ui::PenStyle::Clear);
  shpJoy_->SetBounds(95, 95, 10, 10);
  addShape(pnlXY, "shpCentreHorisontal", ui::clBlack).SetBounds(99, 1, 1, 197);
  addShape(pnlXY, "shpCentreVertical", ui::clBlack).SetBounds(1, 99, 197, 1);

  auto& pnlThrottle = addPanel("pnlThrottle", 5, 15, 10, 200, ui::clBtnFace);
  shpThrottle_ = &addShape(pnlThrottle, "shpThrottle", ui::clHighlight);
  shpThrottle_->SetAlign(ui::Align::Bottom);
  shpThrottle_->SetBounds(0, 0, 6, 98);

  auto& pnlYaw = addPanel("pnlYaw", 15, 215, 200, 10, ui::clBtnFace);
  shpYaw_ = &addShape(pnlYaw, "shpYaw", ui::clHighlight);
  shpYaw_->SetAlign(ui::Align::Left);
  shpYaw_->SetBounds(0, 0, 98, 6);

  for (int n = 1; n <= kJoystickButtonCount; ++n) {
    auto& panel = group.Add<ui::Panel>("pnlJoyB" + std::to_string(n));
    panel.SetBounds(15 + 25 * (n - 1), 230, 20, 20);
    panel.SetCaption(std::to_string(n));
    panel.SetColor(ui::clBtnFace);
    panel.SetBevelInner(ui::BevelCut::None);
    panel.SetBevelOuter(ui::BevelCut::Raised);
    pnlJoyButtons_[n - 1] = &panel;
  }
}

ui::SpeedButton& TfrmMain::AddBottomButton(std::string name, int left, std::string caption,
                                           std::string hint,
                                           void (TfrmMain::*handler)(ui::Component*)) {
  auto& button =
      stickvane::AddBottomButton(*this, std::move(name), left, std::move(caption), std::move(hint));
  button.OnClick = [this, handler](ui::Component* s) { (this->*handler)(s); };
  return button;
}

void TfrmMain::BuildBottomRow() {
  AddBottomButton("sbnConfigLoad", 5, "&Load config", "Load configuration from file",
                  &TfrmMain::sbnConfigLoadClick);
  AddBottomButton("sbnConfigZero", 100, "&Zero config", "Reset configuration to zero values",
                  &TfrmMain::sbnConfigZeroClick);
  AddBottomButton("sbnConfigDefault", 195, "&Default config", "Reset configuration to default",
                  &TfrmMain::sbnConfigDefaultClick);
  AddBottomButton("sbnConfigSave", 290, "&Save config", "Save configuration to file",
                  &TfrmMain::sbnConfigSaveClick);
  // Every change of a mapping control compiles by itself, so the user never needs this one.
  AddBottomButton("sbnConfigApply", 385, "&Apply config", "Apply configured settings for emulation",
                  &TfrmMain::sbnConfigApplyClick)
      .SetVisible(false);
  AddBottomButton("sbnResponse", 385, "&Response...",
                  "Deadzones, response curves and the pause key", &TfrmMain::sbnResponseClick);
  AddBottomButton("sbnExit", 505, "E&xit emulation", "Stop emulation and exit program",
                  &TfrmMain::sbnExitClick);
}

void TfrmMain::InitialiseTestLabels() {
  for (int row = 0; row < sgrdMouseTest_->RowCount(); ++row) {
    sgrdMouseTest_->SetCell(0, row, std::string(kMouseTestLabels[row]));
  }
  for (int row = 0; row < static_cast<int>(kJoyTestLabels.size()); ++row) {
    sgrdJoyTest_->SetCell(0, row, std::string(kJoyTestLabels[row]));
  }
}

void TfrmMain::InitialiseFootnotes() {
  const auto fill = [](ui::Memo& memo, const std::vector<std::string_view>& paragraphs) {
    memo.ClearLines();
    for (std::string_view paragraph : paragraphs) memo.AddLine(std::string(paragraph));
  };
  fill(*memHorisontal_, HorisontalHelp());
  fill(*memVertical_, VerticalHelp());
  fill(*memWheel_, WheelHelp());
  fill(*memCentering_, CenteringHelp());
  pgxMain_->SetActivePage(*tabAbout_);
}

void TfrmMain::edtEffectKeyPress(ui::Component*, char& key) {
  if (key < '0' || key > '9') key = '\0';
}

}  // namespace stickvane
