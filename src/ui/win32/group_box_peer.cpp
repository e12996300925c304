// Group boxes: a BUTTON of style BS_GROUPBOX holding its controls as child windows.
#include <windows.h>

#include "ui/backend.h"
#include "ui/group_box.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

class GroupBoxPeer : public WindowPeer {
 public:
  explicit GroupBoxPeer(GroupBox& box) : WindowPeer(box) {
    CreateChild("BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
    SetWindowTextA(Handle(), box.Caption().c_str());
  }

 protected:
  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // A group box draws only its frame and caption; with its parent clipping its children the
    // inside would keep whatever was there before.
    if (message == WM_ERASEBKGND) {
      RECT client;
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(Owner().GetColor()));
      return 1;
    }
    return CallDefault(message, wParam, lParam);
  }
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateGroupBoxPeer(GroupBox& groupBox) {
  return std::make_unique<win32::GroupBoxPeer>(groupBox);
}

}  // namespace stickvane::ui::backend
