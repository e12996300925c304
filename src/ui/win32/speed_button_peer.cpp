// Speed buttons: a push BUTTON that never takes part in Tab order; "&" in the caption marks
// its accelerator, which the form handles (see PressAccelerator).
#include <windows.h>

#include "ui/speed_button.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

class SpeedButtonPeer : public WindowPeer {
 public:
  explicit SpeedButtonPeer(SpeedButton& button) : WindowPeer(button), button_(button) {
    CreateChild("BUTTON", BS_PUSHBUTTON);
    SetWindowTextA(Handle(), button.Caption().c_str());
  }

  void SetText(std::string_view text) override {
    WindowPeer::SetText(text);
    // The tool tip names the accelerator, which the caption carries.
    if (!button_.Hint().empty()) SetHint(button_.Hint());
  }

  std::optional<LRESULT> Command(WORD code) override {
    if (code != BN_CLICKED) return std::nullopt;
    button_.UserClick();
    return 0;
  }

 private:
  SpeedButton& button_;
};

}  // namespace

std::unique_ptr<ControlPeer> CreateSpeedButtonPeer(Control& control) {
  return std::make_unique<SpeedButtonPeer>(dynamic_cast<SpeedButton&>(control));
}

}  // namespace stickvane::ui::win32
