// Speed buttons: a push BUTTON that never takes the keyboard focus, so no key typed later
// (Space, Enter) presses it again; "&" in the caption marks its accelerator, which the form
// handles (see PressAccelerator).
#include <windows.h>

#include "ui/backend.h"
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

 protected:
  // The button's own procedure takes the focus when pressed; the press is followed here
  // instead, with the system drawing the pushed state.
  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        pressing_ = true;
        SetCapture(Handle());
        SendMessageA(Handle(), BM_SETSTATE, TRUE, 0);
        return 0;
      case WM_MOUSEMOVE:
        if (!pressing_) break;
        SendMessageA(Handle(), BM_SETSTATE, Inside(lParam), 0);
        return 0;
      case WM_LBUTTONUP: {
        if (!pressing_) break;
        const bool inside = Inside(lParam);
        EndPress();
        // Last: the click may run a nested loop (a key capture, a dialog).
        if (inside) button_.UserClick();
        return 0;
      }
      case WM_CAPTURECHANGED:
        if (pressing_) EndPress();
        break;
      case WM_SETFOCUS: {
        // Reached some other way (the dialog manager's arrow keys): handed straight back.
        const auto previous = reinterpret_cast<HWND>(wParam);
        SetFocus(previous != nullptr && IsWindow(previous) ? previous
                                                           : GetAncestor(Handle(), GA_ROOT));
        return 0;
      }
      default:
        break;
    }
    return WindowPeer::WindowMessage(message, wParam, lParam);
  }

 private:
  bool Inside(LPARAM lParam) const {
    RECT client;
    GetClientRect(Handle(), &client);
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, point) != FALSE;
  }

  void EndPress() {
    pressing_ = false;
    if (GetCapture() == Handle()) ReleaseCapture();
    SendMessageA(Handle(), BM_SETSTATE, FALSE, 0);
  }

  SpeedButton& button_;
  bool pressing_ = false;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateSpeedButtonPeer(SpeedButton& speedButton) {
  return std::make_unique<win32::SpeedButtonPeer>(speedButton);
}

}  // namespace stickvane::ui::backend
