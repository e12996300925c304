#pragma once
// The response dialog: per-axis deadzone, curve and minimum with a plot of each curve, the
// throttle's idle deadzone, the pause key, and the stick's mode and feel. Its controls hold the
// values while it is open; the main window takes them on OK.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "config/response_setting_table.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/plot.h"
#include "ui/speed_button.h"
#include "ui/up_down.h"

namespace stickvane {

struct AxisResponseControls {
  ui::Edit* edtDeadzone = nullptr;
  ui::UpDown* updnDeadzone = nullptr;
  ui::Edit* edtCurve = nullptr;  // shows the exponent; its spinner steps in tenths
  ui::UpDown* updnCurve = nullptr;
  ui::Edit* edtMinimum = nullptr;
  ui::UpDown* updnMinimum = nullptr;
  ui::Plot* pltCurve = nullptr;
};

// The stick's group: where the mouse's X and Y come from, and how the stick feels.
struct StickControls {
  ui::ComboBox* cbxMode = nullptr;  // in the order of StickMode
  ui::Edit* edtReturn = nullptr;
  ui::UpDown* updnReturn = nullptr;  // enabled for the spring only
  ui::Edit* edtGain = nullptr;
  ui::UpDown* updnGain = nullptr;
  ui::Edit* edtSmoothing = nullptr;
  ui::UpDown* updnSmoothing = nullptr;
};

class TfrmResponse final : public ui::Form {
 public:
  // captureKey waits for the next key or mouse button with the capture window, as the
  // assignment slots do; 0 when the program ends meanwhile.
  explicit TfrmResponse(std::function<std::int32_t()> captureKey);

  // Into the controls, and back.
  void Load(const ResponseSettings& settings);
  ResponseSettings Values() const;

  const AxisResponseControls& Axis(int axis) const { return axes_[axis]; }
  const StickControls& Stick() const { return stick_; }
  ui::UpDown& ThrottleDeadzone() const { return *updnThrottle_; }
  ui::UpDown& ReportInterval() const { return *updnReport_; }
  ui::SpeedButton& PauseSlot() const { return *sbnPause_; }
  ui::SpeedButton& PauseClear() const { return *sbnPauseClear_; }
  ui::SpeedButton& NeutralButton() const { return *sbnNeutral_; }
  ui::SpeedButton& OkButton() const { return *sbnOk_; }
  ui::SpeedButton& CancelButton() const { return *sbnCancel_; }

 private:
  void BuildAxisRow(int axis, int top);
  void BuildStickGroup(int top);
  // Brings every number still being typed into its range; the first field that shows another
  // value for it, or nullptr.
  static ui::UpDown* SettleEdits(ui::Control& parent);
  // A setting's field as its row in the table says: its words at `labelLeft`, the field with
  // its spinner at `left`, its unit after them.
  ui::UpDown& AddSetting(ui::Control& parent, ui::Edit*& edit, std::string_view control,
                         int labelLeft, int left, int top);
  void ShowReturnEnabled();
  void ShowCurve(int axis);
  void WritePauseKey(std::int32_t code);

  std::function<std::int32_t()> captureKey_;
  // Each numeric setting's spinner, by its row in the table.
  std::array<ui::UpDown*, kResponseSettingCount> spinners_{};
  std::array<AxisResponseControls, kShapedAxisCount> axes_{};
  StickControls stick_{};
  ui::Edit* edtThrottle_ = nullptr;
  ui::UpDown* updnThrottle_ = nullptr;
  ui::Edit* edtReport_ = nullptr;
  ui::UpDown* updnReport_ = nullptr;
  ui::SpeedButton* sbnPause_ = nullptr;
  ui::SpeedButton* sbnPauseClear_ = nullptr;
  ui::SpeedButton* sbnNeutral_ = nullptr;
  ui::SpeedButton* sbnOk_ = nullptr;
  ui::SpeedButton* sbnCancel_ = nullptr;
};

// The curve as its plot draws it: input -1..1 across, output -1..1 upward, both mapped to 0..1,
// sampled through the shaping itself so the plot shows exactly what the joystick gets.
std::vector<ui::PlotPoint> CurvePoints(const AxisResponseSetting& setting);

}  // namespace stickvane
