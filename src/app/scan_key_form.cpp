#include "app/scan_key_form.h"

#include <string>

namespace stickvane {

namespace {

ui::Label& AddCentredLabel(ui::Panel& panel, std::string name, int top, std::string caption) {
  auto& label = panel.Add<ui::Label>(std::move(name));
  label.SetAutoSize(false);
  label.SetAlignment(ui::TextAlignment::Center);
  label.SetBounds(5, top, 181, 13);
  label.SetCaption(std::move(caption));
  return label;
}

}  // namespace

TfrmScanKey::TfrmScanKey() : ui::Form("frmScanKey") {
  SetVisible(false);
  SetBorder(ui::FormBorder::None);
  SetStayOnTop(true);
  SetPosition(ui::FormPosition::MainFormCenter);
  SetCaption("Assign joystick button...");
  SetClientSize(200, 100);
  SetColor(ui::clBtnFace);
  SetFont(ui::Font{"MS Sans Serif", 8});

  pnlScan = &Add<ui::Panel>("pnlScan");
  pnlScan->SetBounds(5, 5, 191, 91);
  pnlScan->SetBevelOuter(ui::BevelCut::Raised);
  pnlScan->SetCaption("");
  lblPressKey = &AddCentredLabel(*pnlScan, "lblPressKey", 25, "Press any mouse button or key");
  lblPressMouse1 =
      &AddCentredLabel(*pnlScan, "lblPressMouse1", 50, "(Mouse buttons should be pressed");
  Label1 = &AddCentredLabel(*pnlScan, "Label1", 65, "within this window only)");
}

}  // namespace stickvane
