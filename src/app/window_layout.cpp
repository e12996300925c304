#include "app/window_layout.h"

#include <vector>

#include "app/window_texts.h"
#include "config/settings.h"

namespace stickvane {

namespace {

constexpr int kLabelHeight = 13;
constexpr int kCharacterWidth = 6;
constexpr int kRowTop = 15;
constexpr int kRowPitch = 25;
constexpr int kBoxHeight = 21;
constexpr int kLabelOffset = 3;     // labels sit a little lower than the boxes beside them
constexpr int kDropDownCount = 36;  // the whole condition list without scrolling
constexpr int kBottomRowTop = 375;
constexpr int kButtonHeight = 20;

std::vector<std::string> Items(const auto& texts) {
  return {texts.begin(), texts.end()};
}

}  // namespace

ui::Label& AddLabel(ui::Control& parent, std::string name, int left, int top, std::string caption) {
  auto& label = parent.Add<ui::Label>(std::move(name));
  label.SetBounds(left, top, static_cast<int>(caption.size()) * kCharacterWidth, kLabelHeight);
  label.SetCaption(std::move(caption));
  return label;
}

MappingRowControls BuildMappingRow(ui::Control& group, const std::string& prefix, int row) {
  const std::string n = std::to_string(row + 1);
  const int top = kRowTop + kRowPitch * row;
  MappingRowControls controls;

  controls.lblRow = &AddLabel(group, "lbl" + prefix + n, 10, top + kLabelOffset, n + ")");

  controls.cbxWhen = &group.Add<ui::ComboBox>("cbx" + prefix + n + "When");
  controls.cbxWhen->SetBounds(25, top, 190, kBoxHeight);
  controls.cbxWhen->SetItems(Items(kConditionItems));
  controls.cbxWhen->SetDropDownCount(kDropDownCount);

  controls.cbxJoy = &group.Add<ui::ComboBox>("cbx" + prefix + n + "Joy");
  controls.cbxJoy->SetBounds(220, top, 230, kBoxHeight);
  controls.cbxJoy->SetItems(Items(kActionItems));
  controls.cbxJoy->SetDropDownCount(kDropDownCount);

  controls.lblEffect =
      &AddLabel(group, "lbl" + prefix + n + "Effect", 460, top + kLabelOffset, "with");

  controls.edtEffect = &group.Add<ui::Edit>("edt" + prefix + n + "Effect");
  controls.edtEffect->SetBounds(490, top, 30, kBoxHeight);
  controls.edtEffect->SetText(std::to_string(kDefaultPercent));

  controls.updn = &group.Add<ui::UpDown>("updn" + prefix + n);
  controls.updn->SetBounds(520, top, 20, kBoxHeight);
  controls.updn->SetRange(kPercentMin, kPercentMax);
  controls.updn->SetPosition(kDefaultPercent);
  controls.updn->SetAssociate(controls.edtEffect);

  controls.lblPercent =
      &AddLabel(group, "lbl" + prefix + n + "Percent", 542, top + kLabelOffset, "% effect");
  return controls;
}

ui::Memo& AddHelpMemo(ui::Control& parent, std::string name) {
  auto& memo = parent.Add<ui::Memo>(std::move(name));
  memo.SetBounds(5, 250, 581, 90);
  memo.SetReadOnly(true);
  memo.SetTabStop(false);
  memo.SetColor(ui::clBtnFace);
  memo.SetScrollBars(ui::ScrollBars::Vertical);
  memo.SetWordWrap(true);
  return memo;
}

ui::SpeedButton& AddBottomButton(ui::Control& form, std::string name, int left, std::string caption,
                                 std::string hint) {
  auto& button = form.Add<ui::SpeedButton>(std::move(name));
  button.SetBounds(left, kBottomRowTop, 90, kButtonHeight);
  button.SetCaption(std::move(caption));
  button.SetHint(std::move(hint));
  return button;
}

}  // namespace stickvane
