#include "app/response_form.h"

#include <string>
#include <utility>

#include "app/window_layout.h"
#include "emulation/joystick_report.h"
#include "emulation/response_shaping.h"
#include "keys/key_names.h"

namespace stickvane {

namespace {

constexpr int kRowPitch = 56;
constexpr int kButtonHeight = 22;
constexpr int kPlotSize = 50;
constexpr int kPlotSamples = 64;
constexpr double kHalfRange = kAxisHalfRange;
constexpr char kCtrlA = 1;
constexpr std::array<const char*, kShapedAxisCount> kAxisCaptions = {"Roll", "Pitch", "Yaw"};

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
  SetClientSize(330, 300);
  SetColor(ui::clBtnFace);
  SetFont(ui::Font{"MS Sans Serif", 8});
  SetShowHint(true);

  for (int axis = 0; axis < kShapedAxisCount; ++axis) BuildAxisRow(axis, 8 + kRowPitch * axis);

  const int throttleTop = 8 + kRowPitch * kShapedAxisCount;
  AddLabel(*this, "lblThrottle", 10, throttleTop + 4, "Throttle");
  AddLabel(*this, "lblThrottleDeadzone", 70, throttleTop + 4, "Idle deadzone");
  updnThrottle_ =
      &AddSpinner(edtThrottle_, "Throttle", 150, throttleTop, kDeadzoneMin, kDeadzoneMax);
  updnThrottle_->SetHint("Share of the throttle's travel from idle that reads as idle");
  updnThrottle_->SetAssociate(edtThrottle_);
  AddLabel(*this, "lblThrottlePercent", 202, throttleTop + 4, "%");

  const int pauseTop = throttleTop + 32;
  AddLabel(*this, "lblPause", 10, pauseTop + 4, "Pause key");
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

  const int buttonTop = pauseTop + 40;
  const auto addButton = [this, buttonTop](std::string name, int left, std::string caption) {
    auto& button = Add<ui::SpeedButton>(std::move(name));
    button.SetBounds(left, buttonTop, 90, kButtonHeight);
    button.SetCaption(std::move(caption));
    return &button;
  };
  sbnNeutral_ = addButton("sbnNeutral", 10, "&Neutral");
  sbnNeutral_->SetHint("No deadzones, linear curves, no pause key");
  sbnNeutral_->OnClick = [this](ui::Component*) { Load(ResponseSettings{}); };
  sbnOk_ = addButton("sbnOk", 135, "OK");
  sbnOk_->OnClick = [this](ui::Component*) { CloseAccepted(); };
  sbnCancel_ = addButton("sbnCancel", 230, "Cancel");
  sbnCancel_->OnClick = [this](ui::Component*) { Close(); };

  Load(ResponseSettings{});
}

ui::UpDown& TfrmResponse::AddSpinner(ui::Edit*& edit, std::string name, int left, int top, int min,
                                     int max) {
  edit = &Add<ui::Edit>("edt" + name);
  edit->SetBounds(left, top, 35, 21);
  // Digits (and the point where the value has one), Backspace and Ctrl+A.
  edit->OnKeyPress = [](ui::Component* sender, char& key) {
    const auto* spinner = static_cast<ui::Edit*>(sender)->Spinner();
    const bool point = key == '.' && spinner != nullptr && spinner->Decimals() > 0;
    if ((key < '0' || key > '9') && key != '\b' && key != kCtrlA && !point) key = '\0';
  };
  auto& spinner = Add<ui::UpDown>("updn" + name);
  spinner.SetBounds(left + 35, top, 15, 21);
  spinner.SetRange(min, max);
  spinner.SetLimitsText(true);
  return spinner;
}

void TfrmResponse::BuildAxisRow(int axis, int top) {
  AxisResponseControls& c = axes_[axis];
  const std::string name = kAxisCaptions[axis];
  AddLabel(*this, "lbl" + name, 10, top + 4, name);
  AddLabel(*this, "lbl" + name + "Deadzone", 70, top + 4, "Deadzone");
  c.updnDeadzone =
      &AddSpinner(c.edtDeadzone, name + "Deadzone", 150, top, kDeadzoneMin, kDeadzoneMax);
  c.updnDeadzone->SetAssociate(c.edtDeadzone);
  c.updnDeadzone->SetHint("Share of the half range around the centre that reads as the centre");
  AddLabel(*this, "lbl" + name + "DeadzonePercent", 202, top + 4, "%");

  AddLabel(*this, "lbl" + name + "Curve", 70, top + 28, "Curve");
  c.updnCurve = &AddSpinner(c.edtCurve, name + "Curve", 150, top + 24, kCurveMin, kCurveMax);
  c.updnCurve->SetDecimals(1);
  c.updnCurve->SetAssociate(c.edtCurve);
  c.updnCurve->SetHint("1.0 is linear; higher is finer near the centre");

  c.pltCurve = &Add<ui::Plot>("plt" + name);
  c.pltCurve->SetBounds(265, top, kPlotSize, kPlotSize);
  c.updnDeadzone->OnChange = [this, axis](ui::Component*) { ShowCurve(axis); };
  c.updnCurve->OnChange = [this, axis](ui::Component*) { ShowCurve(axis); };
}

void TfrmResponse::ShowCurve(int axis) {
  const AxisResponseControls& c = axes_[axis];
  c.pltCurve->SetPoints(CurvePoints({c.updnDeadzone->Position(), c.updnCurve->Position()}));
}

void TfrmResponse::WritePauseKey(std::int32_t code) {
  sbnPause_->SetSpacing(code);
  std::string caption = code == 0 ? "(none)" : FormatKeyCode(code, KeyFormatName);
  // Keys without a name (Pause among them) would leave the slot looking empty.
  if (caption.empty()) caption = "(" + FormatKeyCode(code, KeyFormatDecimal) + ")";
  sbnPause_->SetCaption(std::move(caption));
}

void TfrmResponse::Load(const ResponseSettings& settings) {
  for (int axis = 0; axis < kShapedAxisCount; ++axis) {
    axes_[axis].updnDeadzone->SetPosition(settings.axes[axis].deadzone);
    axes_[axis].updnCurve->SetPosition(settings.axes[axis].curve);
    ShowCurve(axis);
  }
  updnThrottle_->SetPosition(settings.throttleDeadzone);
  WritePauseKey(settings.pauseKey);
}

ResponseSettings TfrmResponse::Values() const {
  ResponseSettings settings;
  for (int axis = 0; axis < kShapedAxisCount; ++axis) {
    settings.axes[axis] = {axes_[axis].updnDeadzone->Position(), axes_[axis].updnCurve->Position()};
  }
  settings.throttleDeadzone = updnThrottle_->Position();
  settings.pauseKey = sbnPause_->Spacing();
  return settings;
}

}  // namespace stickvane
