// Single-line edits: an EDIT whose typed characters pass the control's key filter first. The
// EDIT changes its text itself and reports it; text set in code does not come back as the
// user's.
#include <windows.h>

#include "ui/backend.h"
#include "ui/edit.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

constexpr char kSelectAll = 1;  // Ctrl+A's character

class EditPeer : public WindowPeer {
 public:
  explicit EditPeer(Edit& edit) : WindowPeer(edit), edit_(edit) {
    CreateChild("EDIT", ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE);
    SetText(edit.Text());
    SetSelection(edit.SelStart(), edit.SelLength());
  }

  void SetSelection(int start, int length) override {
    SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(start),
                 static_cast<LPARAM>(start + length));
  }

  std::optional<LRESULT> Command(WORD code) override {
    if (code != EN_CHANGE || Updating()) return std::nullopt;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    edit_.UserChangeText(WindowText(Handle()), static_cast<int>(end));
    return 0;
  }

 protected:
  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CHAR: {
        // Every character, Backspace and the other control characters included, passes the
        // filter; a dropped one never reaches the EDIT.
        const char key = edit_.FilterKey(static_cast<char>(wParam));
        if (key == '\0') return 0;
        if (key == kSelectAll) {
          // Not every EDIT takes Ctrl+A (character 1) for selecting the whole text.
          SendMessageA(Handle(), EM_SETSEL, 0, -1);
          return 0;
        }
        return CallDefault(message, static_cast<unsigned char>(key), lParam);
      }
      case WM_KEYDOWN:
        if (edit_.Spinner() != nullptr && (wParam == VK_UP || wParam == VK_DOWN)) {
          if (wParam == VK_UP) {
            edit_.UserPressArrowUp();
          } else {
            edit_.UserPressArrowDown();
          }
          return 0;
        }
        break;
      default:
        break;
    }
    return CallDefault(message, wParam, lParam);
  }

 private:
  Edit& edit_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateEditPeer(Edit& edit) {
  return std::make_unique<win32::EditPeer>(edit);
}

}  // namespace stickvane::ui::backend
