// Drop-down lists: a COMBOBOX of style CBS_DROPDOWNLIST. Its window is as high as the layer
// says; the open list below it shows DropDownCount items.
#include <windows.h>

#include "ui/backend.h"
#include "ui/combo_box.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

class ComboBoxPeer : public WindowPeer {
 public:
  explicit ComboBoxPeer(ComboBox& box) : WindowPeer(box), box_(box) {
    CreateChild("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL);
    FitSelectionField();
    SetItems(box.Items());
    SetItemIndex(box.ItemIndex());
  }

  void SetBounds(const Rect& bounds) override {
    WindowPeer::SetBounds(bounds);
    FitSelectionField();
  }

  void SetFont(const Font& font) override {
    WindowPeer::SetFont(font);
    FitSelectionField();
  }

  void SetItems(const std::vector<std::string>& items) override {
    UpdateScope scope(*this);
    SendMessageA(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
      SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
  }

  // CB_SETCURSEL sends no notification: a selection made in code raises nothing.
  void SetItemIndex(int index) override {
    SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }

  void StyleChanged() override { SetBounds(box_.Bounds()); }

  std::optional<LRESULT> Command(WORD code) override {
    if (code != CBN_SELCHANGE || Updating()) return std::nullopt;
    const auto index = static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
    if (index >= 0 && index < static_cast<int>(box_.Items().size())) box_.UserSelect(index);
    return 0;
  }

 protected:
  // The height given to a drop-down list's window is that of the field and the open list.
  RECT NativeRect(const Rect& b) const override {
    int itemHeight = 0;
    if (Handle() != nullptr) {
      itemHeight = static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, 0, 0));
    }
    const int dpi = DpiOf(box_);
    if (itemHeight <= 0) itemHeight = Scaled(13, dpi);
    const int listHeight = box_.DropDownCount() * itemHeight + 2;
    RECT rect = ScaledRect(b, dpi);
    rect.bottom += listHeight;
    return rect;
  }

 private:
  // The closed box is as high as its selection field and frame; the field's height is what
  // makes it the layer's height.
  void FitSelectionField() {
    const auto closedHeight = [this] {
      RECT closed;
      GetWindowRect(Handle(), &closed);
      return static_cast<int>(closed.bottom - closed.top);
    };
    // How much frame the box adds to its field differs between systems, and Wine reads back
    // two more than was set, so the field is corrected from the value last set until the box
    // fits.
    const RECT wanted = ScaledRect(box_.Bounds(), DpiOf(box_));
    auto field = static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, WPARAM(-1), 0));
    for (int attempt = 0; attempt < 4; ++attempt) {
      const int missing = static_cast<int>(wanted.bottom - wanted.top) - closedHeight();
      if (missing == 0 || field + missing <= 0) break;
      field += missing;
      SendMessageA(Handle(), CB_SETITEMHEIGHT, WPARAM(-1), field);
    }
    // The open list's height depends on the item height, which the font may have changed.
    WindowPeer::SetBounds(box_.Bounds());
  }

  ComboBox& box_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateComboBoxPeer(ComboBox& comboBox) {
  return std::make_unique<win32::ComboBoxPeer>(comboBox);
}

}  // namespace stickvane::ui::backend
