// Assigning a key or mouse button to a slot, and clearing a slot.
#include "app/main_form.h"
#include "app/scan_key_form.h"
#include "keys/key_names.h"
#include "ui/application.h"

namespace stickvane {

void TfrmMain::sbnDefineJoyBtnClick(ui::Component* sender) {
  auto& button = dynamic_cast<ui::SpeedButton&>(*sender);
  ui::Application& application = *ui::Application::Instance();

  // The press and release of the click that started this must reach the hooks before the field
  // is cleared, or they would end the capture at once; where the input source reads events on a
  // connection of its own they may still be on their way. Cleared then, the field makes the
  // capture wait for the next press or release.
  platform::CatchUpInput();
  inputStatus_->LastKey = 0;
  frmScanKey_->Show();
  // Wait for the next event instead of spinning: hooks and ticks run inside the wait. Closing
  // the program is the one thing that ends the wait without a key.
  while (inputStatus_->LastKey == 0 && !application.Terminated()) application.WaitMessage();
  frmScanKey_->Close();
  if (application.Terminated()) return;

  const std::int32_t code = inputStatus_->LastKey;
  button.SetSpacing(code);
  button.SetCaption(FormatKeyCode(code, KeyFormatName));
  sbnConfigApplyClick(nullptr);
}

void TfrmMain::sbnUndefineJoyBtnClick(ui::Component* sender) {
  const auto& button = dynamic_cast<const ui::SpeedButton&>(*sender);
  if (const auto cell = FindSlotCellByTag(button.Tag())) {
    WriteKeyCode(*cell, 0);
  }
  sbnConfigApplyClick(nullptr);
}

}  // namespace stickvane
