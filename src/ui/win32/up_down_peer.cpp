// Spinners: an UPDOWN_CLASS control without a buddy. Its arrows only ask: the layer steps the
// position and writes the edit, and the native change is cancelled.
#include <windows.h>

#include <commctrl.h>

#include "ui/backend.h"
#include "ui/up_down.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

class UpDownPeer : public WindowPeer {
 public:
  explicit UpDownPeer(UpDown& spinner) : WindowPeer(spinner), spinner_(spinner) {
    CreateChild(UPDOWN_CLASSA, UDS_ARROWKEYS);
    // Wine's control takes its default width on creation; placed again, it keeps ours.
    SetBounds(spinner.Bounds());
    SetRange(spinner.Min(), spinner.Max());
    SetPosition(spinner.Position());
  }

  void SetRange(int min, int max) override {
    SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
  }

  void SetPosition(int position) override {
    SendMessageA(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position));
  }

  std::optional<LRESULT> Notify(NMHDR& header) override {
    if (header.code != UDN_DELTAPOS) return std::nullopt;
    // Held down, the control asks for ever larger steps; each notice is one step here.
    const int delta = reinterpret_cast<NMUPDOWN&>(header).iDelta;
    if (delta > 0) spinner_.UserClickUp();
    if (delta < 0) spinner_.UserClickDown();
    return TRUE;
  }

 private:
  UpDown& spinner_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateUpDownPeer(UpDown& upDown) {
  return std::make_unique<win32::UpDownPeer>(upDown);
}

}  // namespace stickvane::ui::backend
