// Assigning a key or mouse button to a slot, and clearing a slot.
#include "app/main_form.h"
#include "app/scan_key_form.h"
#include "keys/key_names.h"
#include "platform/input_hooks.h"
#include "platform/key_state.h"
#include "ui/application.h"

namespace stickvane {

void TfrmMain::sbnDefineJoyBtnClick(ui::Component* sender) {
  auto& button = dynamic_cast<ui::SpeedButton&>(*sender);
  const std::int32_t code = CaptureKey();
  if (code == 0) return;
  button.SetSpacing(code);
  button.SetCaption(FormatKeyCode(code, KeyFormatName));
  sbnConfigApplyClick(nullptr);
}

std::int32_t TfrmMain::CaptureKey() {
  ui::Application& application = *ui::Application::Instance();

  // The key or button that ends the capture belongs to it alone: held, it reaches no control of
  // ours, so a letter clicks no button, Space presses none and an arrow turns no page. Whatever
  // comes after it reaches its window as usual.
  std::int32_t heard = 0;
  const auto heardSoFar = [this, &heard, &application] {
    // A window may get the key before the hooks hear of it when they read a connection of
    // their own; what has arrived for them is handed on first.
    if (heard == 0 && application.UserInputHeld()) {
      platform::CatchUpInput();
      heard = engine_.Status()->LastKey;
    }
    return heard;
  };
  // The press and release of the click that started this must reach the hooks before the field
  // is cleared, or they would end the capture at once; where the input source reads events on a
  // connection of its own they may still be on their way. Cleared then, the field makes the
  // capture wait for the next press or release.
  platform::CatchUpInput(platform::CatchUpReach::Sent);
  engine_.Status()->LastKey = 0;
  application.HoldUserInput(heardSoFar);
  frmScanKey_->Show();
  // Wait for the next event instead of spinning: hooks and ticks run inside the wait. Closing
  // the program is the one thing that ends the wait without a key.
  while (heard == 0 && !application.Terminated()) {
    application.WaitMessage();
    if (heard == 0) heard = engine_.Status()->LastKey;
  }
  frmScanKey_->Close();
  if (application.Terminated()) {
    application.EndUserInputHold();
    return 0;
  }

  // Its messages may still be on their way to our windows; the tick ends the hold once the key
  // is up again (see BeforeTick).
  application.HoldInputOf(heard);
  capturedKey_ = heard;
  // Its press was the capture's, not a tap of whatever it is bound to now.
  engine_.ForgetPresses();
  return capturedKey_;
}

void TfrmMain::BeforeTick() {
  ui::Application* application = ui::Application::Instance();
  if (capturedKey_ == 0 || application == nullptr) return;
  // A window saw the release itself, or another capture took over.
  if (application->HeldInput() != capturedKey_) {
    capturedKey_ = 0;
    return;
  }
  // A tick comes only once the messages queued before it have been handled, so the press
  // that ended the capture has reached its window and been dropped there by now. The record
  // may miss a release (one on Windows' secure desktop, a hook call the system dropped): the
  // system's own word that the key is up ends the hold as well.
  if (IsKeyDown(*engine_.Status(), capturedKey_) && platform::IsDownNow(capturedKey_)) return;
  capturedKey_ = 0;
  application->ReleaseUserInput();
}

void TfrmMain::sbnUndefineJoyBtnClick(ui::Component* sender) {
  const auto& button = dynamic_cast<const ui::SpeedButton&>(*sender);
  if (const auto cell = FindSlotCellByTag(button.Tag())) {
    WriteKeyCode(*cell, 0);
  }
  sbnConfigApplyClick(nullptr);
}

}  // namespace stickvane
