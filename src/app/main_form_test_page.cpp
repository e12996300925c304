// The live test page: the input record on the left, the joystick state in the middle, and a
// drawing of that state on the right, refreshed by every tick while the page shows.
#include <string>

#include "app/main_form.h"
#include "emulation/condition_states.h"
#include "emulation/joystick_report.h"
#include "keys/key_names.h"
#include "ui/number_format.h"

namespace stickvane {

namespace {

constexpr int kMarkerTravel = 191;  // the 200-pixel stick area less the marker and the bevels
constexpr int kBarTravel = 196;

std::string KeyState(int entry) {
  return entry != 0 ? "Pressed" : "";
}

std::string SixDecimals(double value) {
  return ui::FormatFloat("0.000000", value);
}

// Signed 32-bit arithmetic, product first, truncating toward zero, as the drawing was designed.
int Scale(std::int32_t axis, int travel) {
  return axis * travel / kAxisHighest;
}

}  // namespace

bool TfrmMain::TestPageShowing() const {
  return tabTest_ != nullptr && tabTest_->ShowingInForm();
}

void TfrmMain::TestPageShown() {
  if (engine_.Status() == nullptr) return;  // start-up failed: no record to show
  ShowMouseState();
  ShowJoystickState();
}

void TfrmMain::ShowMouseState() {
  // Formatting the page's texts is most of an idle tick's work, and nobody sees them while the
  // page is hidden; it catches up the moment it is shown.
  if (!TestPageShowing()) return;
  const InputStatus& s = *engine_.Status();
  auto& grid = *sgrdMouseTest_;
  grid.SetCell(1, 0, std::to_string(s.MouseX));
  grid.SetCell(1, 1, std::to_string(s.MouseY));
  grid.SetCell(1, 2, std::to_string(s.WheelTotal));
  grid.SetCell(1, 3, SixDecimals(s.NormX));
  grid.SetCell(1, 4, SixDecimals(s.NormY));
  grid.SetCell(1, 5, SixDecimals(s.NormWheel));
  int row = 6;
  // The keys the conditions test, in their order.
  for (int key : kConditionKeys) grid.SetCell(1, row++, KeyState(s.Keys[key]));
  grid.SetCell(1, row, FormatKeyCode(s.LastKey, KeyFormatName));
}

void TfrmMain::ShowJoystickState() {
  if (!TestPageShowing()) return;
  const JoystickReport& report = engine_.Channel().Report();
  auto& grid = *sgrdJoyTest_;
  // While paused the values would look live; the grid says so instead.
  const bool paused = engine_.Paused();
  for (int axis = 0; axis < kAxisCount; ++axis) {
    grid.SetCell(1, axis, paused ? "Paused" : std::to_string(report.Analog[axis]));
  }
  for (int button = 0; button < kJoystickButtonCount; ++button) {
    grid.SetCell(1, kAxisCount + button, paused ? "" : KeyState(report.Digital[button]));
  }

  shpJoy_->SetLeft(Scale(report.Analog[0], kMarkerTravel));
  shpJoy_->SetTop(Scale(report.Analog[1], kMarkerTravel));
  shpThrottle_->SetHeight(kBarTravel - Scale(report.Analog[2], kBarTravel));
  shpYaw_->SetWidth(Scale(report.Analog[3], kBarTravel));

  for (int button = 0; button < kJoystickButtonCount; ++button) {
    ui::Panel& panel = *pnlJoyButtons_[button];
    const bool down = report.Digital[button] != 0;
    panel.SetColor(down ? ui::clHighlight : ui::clBtnFace);
    panel.SetBevelOuter(down ? ui::BevelCut::Lowered : ui::BevelCut::Raised);
  }
}

}  // namespace stickvane
