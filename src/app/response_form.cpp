#include "app/response_form.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/window_layout.h"
#include "emulation/joystick_report.h"
#include "emulation/response_shaping.h"
#include "keys/key_names.h"
#include "ui/group_box.h"
#include "ui/message_box.h"

namespace stickvane {

namespace {

constexpr int kRowPitch = 80;
constexpr int kLinePitch = 24;
constexpr int kStickGroupHeight = 104;
constexpr int kButtonHeight = 22;
constexpr int kPlotSize = 50;
constexpr int kPlotSamples = 64;
constexpr double kHalfRange = kAxisHalfRange;
constexpr char kCtrlA = 1;
constexpr std::array<const char*, kShapedAxisCount> kAxisCaptions = {"Roll", "Pitch", "Yaw"};

// "Stick gain: from 10 to 1000. The field now shows 10.", the field named after its spinner
// ("updnStickGain").
std::string RangeMessage(const ui::UpDown& spinner) {
  std::string field;
  for (const char c : spinner.Name().substr(4)) {
    if (c >= 'A' && c <= 'Z' && !field.empty()) {
      field += ' ';
      field += static_cast<char>(c - 'A' + 'a');
    } else {
      field += c;
    }
  }
  return field + ": from " + spinner.PositionText(spinner.Min()) + " to " +
         spinner.PositionText(spinner.Max()) + ". The field now shows " +
         spinner.PositionText(spinner.Position()) + ".";
}

}  // namespace

std::vector<ui::PlotPoint> CurvePoints(const AxisResponseSetting& setting) {
  ResponseSettings settings;
  settings.axes[0] = setting;
  const AxisResponse response = CompileResponse(settings).axes[0];
  std::vector<ui::PlotPoint> points;
  points.reserve(kPlotSamples + 1);
  for (int n = 0; n <= kPlotSamples; ++n) {
    const double x = static_cast<double>(n) / kPlotSamples;
    const auto in = static_cast<std::int32_t>(kAxisCentre + (2.0 * x - 1.0) * kHalfRange + 0.5);
    const std::int32_t out = ShapeCentredAxis(in, response);
    points.push_back({x, (out - kAxisCentre) / kHalfRange / 2.0 + 0.5});
  }
  return points;
}

TfrmResponse::TfrmResponse(std::function<std::int32_t()> captureKey)
    : ui::Form("frmResponse"), captureKey_(std::move(captureKey)) {
  SetVisible(false);
  SetBorder(ui::FormBorder::Dialog);
  SetPosition(ui::FormPosition::MainFormCenter);
  SetCaption("Response");
  SetClientSize(330, 490);
  SetColor(ui::clBtnFace);
  SetFont(ui::Font{"MS Sans Serif", 8});
  SetShowHint(true);

  for (int axis = 0; axis < kShapedAxisCount; ++axis) BuildAxisRow(axis, 8 + kRowPitch * axis);

  const int throttleTop = 8 + kRowPitch * kShapedAxisCount;
  AddLabel(*this, "lblThrottleAxis", 10, throttleTop + 4, "Throttle");
  updnThrottle_ = &AddSetting(*this, edtThrottle_, "Throttle", 70, 150, throttleTop);
  updnThrottle_->SetHint("Share of the throttle's travel from idle that reads as idle");

  const int pauseTop = throttleTop + 32;
  AddLabel(*this, "lblPause", 10, pauseTop + 4,
           std::string(ResponseSettingOfControl("Pause").label));
  sbnPause_ = &Add<ui::SpeedButton>("sbnDefinePause");
  sbnPause_->SetBounds(70, pauseTop, 125, kButtonHeight);
  sbnPause_->SetHint("Press to assign the key that pauses and resumes the joystick");
  sbnPause_->OnClick = [this](ui::Component*) {
    const std::int32_t code = captureKey_();
    if (code != 0) WritePauseKey(code);
  };
  sbnPauseClear_ = &Add<ui::SpeedButton>("sbnUndefinePause");
  sbnPauseClear_->SetBounds(197, pauseTop, kButtonHeight, kButtonHeight);
  sbnPauseClear_->SetCaption("X");
  sbnPauseClear_->SetHint("Press to remove the pause key");
  sbnPauseClear_->OnClick = [this](ui::Component*) { WritePauseKey(0); };

  const int stickTop = pauseTop + 32;
  BuildStickGroup(stickTop);

  const int reportTop = stickTop + kStickGroupHeight + 10;
  updnReport_ = &AddSetting(*this, edtReport_, "ReportInterval", 10, 90, reportTop);
  updnReport_->SetHint("Below 50, input reaches the joystick this soon; 50 reports every tick");

  const int buttonTop = reportTop + 32;
  const auto addButton = [this, buttonTop](std::string name, int left, std::string caption) {
    auto& button = Add<ui::SpeedButton>(std::move(name));
    button.SetBounds(left, buttonTop, 90, kButtonHeight);
    button.SetCaption(std::move(caption));
    return &button;
  };
  sbnNeutral_ = addButton("sbnNeutral", 10, "&Neutral");
  sbnNeutral_->SetHint(
      "No deadzones, linear curves, no minimums, no pause key; the pointer's "
      "position moves the stick");
  sbnNeutral_->OnClick = [this](ui::Component*) { Load(ResponseSettings{}); };
  sbnOk_ = addButton("sbnOk", 135, "OK");
  sbnOk_->OnClick = [this](ui::Component*) {
    // A number still being typed is taken as far as the range lets it. When that changes what a
    // field shows, the dialog stays open on the new value and says the range: what is kept is
    // always what the user has seen.
    if (const ui::UpDown* moved = SettleEdits(*this)) {
      ui::ShowMessageBox(RangeMessage(*moved), "Warning!", ui::MessageIcon::Warning);
      return;
    }
    CloseAccepted();
  };
  sbnCancel_ = addButton("sbnCancel", 230, "Cancel");
  sbnCancel_->OnClick = [this](ui::Component*) { Close(); };

  Load(ResponseSettings{});
}

ui::UpDown* TfrmResponse::SettleEdits(ui::Control& parent) {
  ui::UpDown* first = nullptr;
  for (const auto& child : parent.Children()) {
    if (auto* spinner = dynamic_cast<ui::UpDown*>(child.get());
        spinner != nullptr && spinner->Associate() != nullptr) {
      const std::string typed = spinner->Associate()->Text();
      spinner->SettleText();
      if (first == nullptr && spinner->Associate()->Text() != typed) first = spinner;
    }
    if (ui::UpDown* moved = SettleEdits(*child); first == nullptr) first = moved;
  }
  return first;
}

ui::UpDown& TfrmResponse::AddSetting(ui::Control& parent, ui::Edit*& edit, std::string_view control,
                                     int labelLeft, int left, int top) {
  const ResponseSettingRow& row = ResponseSettingOfControl(control);
  const std::string name(control);
  AddLabel(parent, "lbl" + name, labelLeft, top + 4, std::string(row.label));
  edit = &parent.Add<ui::Edit>("edt" + name);
  edit->SetBounds(left, top, 35, 21);
  // Digits (and the point where the value has one), Backspace and Ctrl+A.
  edit->OnKeyPress = [](ui::Component* sender, char& key) {
    const auto* spinner = static_cast<ui::Edit*>(sender)->Spinner();
    const bool point = key == '.' && spinner != nullptr && spinner->Decimals() > 0;
    if ((key < '0' || key > '9') && key != '\b' && key != kCtrlA && !point) key = '\0';
  };
  auto& spinner = parent.Add<ui::UpDown>("updn" + name);
  spinner.SetBounds(left + 35, top, 15, 21);
  spinner.SetRange(row.min, row.max);
  spinner.SetLimitsText(true);
  spinner.SetAssociate(edit);
  // Set after the associate, which wrote the position as a whole number.
  if (row.form == SettingForm::Tenths) spinner.SetDecimals(1);
  if (!row.unit.empty())
    AddLabel(parent, "lbl" + name + "Unit", left + 52, top + 4, std::string(row.unit));
  spinners_[static_cast<std::size_t>(&row - kResponseSettingRows.data())] = &spinner;
  return spinner;
}

void TfrmResponse::BuildAxisRow(int axis, int top) {
  AxisResponseControls& c = axes_[axis];
  const std::string name = kAxisCaptions[axis];
  AddLabel(*this, "lbl" + name, 10, top + 4, name);
  c.updnDeadzone = &AddSetting(*this, c.edtDeadzone, name + "Deadzone", 70, 150, top);
  c.updnDeadzone->SetHint("Share of the half range around the centre that reads as the centre");
  c.updnCurve = &AddSetting(*this, c.edtCurve, name + "Curve", 70, 150, top + kLinePitch);
  c.updnCurve->SetHint("1.0 is linear; higher is finer near the centre");
  c.updnMinimum = &AddSetting(*this, c.edtMinimum, name + "Minimum", 70, 150, top + 2 * kLinePitch);
  c.updnMinimum->SetHint(
      "Where the stick starts once it leaves the deadzone, so that a game's "
      "own deadzone is crossed at once");

  c.pltCurve = &Add<ui::Plot>("plt" + name);
  c.pltCurve->SetBounds(265, top, kPlotSize, kPlotSize);
  c.updnDeadzone->OnChange = [this, axis](ui::Component*) { ShowCurve(axis); };
  c.updnCurve->OnChange = [this, axis](ui::Component*) { ShowCurve(axis); };
  c.updnMinimum->OnChange = [this, axis](ui::Component*) { ShowCurve(axis); };
}

void TfrmResponse::BuildStickGroup(int top) {
  auto& group = Add<ui::GroupBox>("grpStick");
  group.SetBounds(5, top, 320, kStickGroupHeight);
  group.SetCaption("Stick");

  AddLabel(group, "lblStickMode", 10, 22, std::string(ResponseSettingOfControl("StickMode").label));
  stick_.cbxMode = &group.Add<ui::ComboBox>("cbxStickMode");
  stick_.cbxMode->SetBounds(80, 18, 230, 21);
  stick_.cbxMode->SetItems(
      {"pointer position", "mouse motion, held", "mouse motion, springs back"});
  stick_.cbxMode->SetHint("A game that takes the pointer needs one of the mouse motion modes");
  stick_.cbxMode->OnChange = [this](ui::Component*) { ShowReturnEnabled(); };

  stick_.updnReturn = &AddSetting(group, stick_.edtReturn, "StickReturn", 10, 80, 18 + kLinePitch);
  stick_.updnReturn->SetHint("The time the spring takes to bring the stick half-way back");
  stick_.updnGain = &AddSetting(group, stick_.edtGain, "StickGain", 170, 240, 18 + kLinePitch);
  stick_.updnGain->SetHint("100 moves the stick as far as the pointer would go");
  stick_.updnSmoothing =
      &AddSetting(group, stick_.edtSmoothing, "StickSmoothing", 10, 80, 18 + 2 * kLinePitch);
  stick_.updnSmoothing->SetHint("Evens out a jittery mouse; 0 is off");
}

void TfrmResponse::ShowReturnEnabled() {
  const bool spring = stick_.cbxMode->ItemIndex() == static_cast<int>(StickMode::Spring);
  stick_.edtReturn->SetEnabled(spring);
  stick_.updnReturn->SetEnabled(spring);
}

void TfrmResponse::ShowCurve(int axis) {
  const AxisResponseControls& c = axes_[axis];
  c.pltCurve->SetPoints(CurvePoints(
      {c.updnDeadzone->Position(), c.updnCurve->Position(), c.updnMinimum->Position()}));
}

void TfrmResponse::WritePauseKey(std::int32_t code) {
  sbnPause_->SetSpacing(code);
  std::string caption = code == 0 ? "(none)" : FormatKeyCode(code, KeyFormatName);
  // Keys without a name (Pause among them) would leave the slot looking empty.
  if (caption.empty()) caption = "(" + FormatKeyCode(code, KeyFormatDecimal) + ")";
  sbnPause_->SetCaption(std::move(caption));
}

void TfrmResponse::Load(const ResponseSettings& settings) {
  for (std::size_t n = 0; n < kResponseSettingRows.size(); ++n) {
    if (spinners_[n] != nullptr)
      spinners_[n]->SetPosition(SettingValue(settings, kResponseSettingRows[n]));
  }
  for (int axis = 0; axis < kShapedAxisCount; ++axis) ShowCurve(axis);
  WritePauseKey(settings.pauseKey);
  stick_.cbxMode->SetItemIndex(static_cast<int>(settings.stickMode));
  ShowReturnEnabled();
}

ResponseSettings TfrmResponse::Values() const {
  ResponseSettings settings;
  for (std::size_t n = 0; n < kResponseSettingRows.size(); ++n) {
    if (spinners_[n] != nullptr)
      SetSettingValue(settings, kResponseSettingRows[n], spinners_[n]->Position());
  }
  settings.pauseKey = sbnPause_->Spacing();
  settings.stickMode = static_cast<StickMode>(std::max(stick_.cbxMode->ItemIndex(), 0));
  return settings;
}

}  // namespace stickvane
