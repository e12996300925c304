// Labels: a STATIC, fitted to its caption when the label sizes itself.
#include <windows.h>

#include "ui/backend.h"
#include "ui/label.h"
#include "ui/win32/gdi_owners.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

DWORD AlignmentStyle(const Label& label) {
  switch (label.Alignment()) {
    case TextAlignment::Center:
      return SS_CENTER;
    case TextAlignment::Right:
      return SS_RIGHT;
    case TextAlignment::Left:
      break;
  }
  // One line, as measured: a word-wrapping static also breaks a line that fits exactly.
  return SS_LEFTNOWORDWRAP;
}

class LabelPeer : public WindowPeer {
 public:
  explicit LabelPeer(Label& label) : WindowPeer(label), label_(label) {
    CreateChild("STATIC", AlignmentStyle(label));
    SetWindowTextA(Handle(), label.Caption().c_str());
    FitToCaption();
  }

  void SetText(std::string_view text) override {
    WindowPeer::SetText(text);
    FitToCaption();
  }

  void SetFont(const Font& font) override {
    WindowPeer::SetFont(font);
    FitToCaption();
  }

  void StyleChanged() override {
    const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE) & ~SS_TYPEMASK;
    SetWindowLongPtrA(Handle(), GWL_STYLE, style | static_cast<LONG_PTR>(AlignmentStyle(label_)));
    InvalidateRect(Handle(), nullptr, TRUE);
    FitToCaption();
  }

 private:
  // The label's own size becomes that of its caption, as the static control draws it ("&"
  // marks a letter and takes no room).
  void FitToCaption() {
    if (!label_.AutoSize()) return;
    HDC dc = GetDC(Handle());
    RECT text{0, 0, 0, 0};
    TEXTMETRICA metrics{};
    {
      const Selection font(dc, FontOf(label_));
      DrawTextA(dc, label_.Caption().c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
      GetTextMetricsA(dc, &metrics);
    }
    ReleaseDC(Handle(), dc);
    // The layer calls back only once the peer is in place; during creation it is not yet.
    // Wine draws static text a few pixels wider than it measures it; the margin keeps the last
    // letter visible. The layer's sizes are 96-DPI pixels, so the measure is taken back to that
    // scale, rounded up so that the scaled window still holds the whole caption.
    constexpr int kDrawingMargin = 4;
    const int dpi = DpiOf(label_);
    const auto toLayer = [dpi](int pixels) { return (pixels * kDesignDpi + dpi - 1) / dpi; };
    label_.SetBounds(label_.Left(), label_.Top(),
                     toLayer(static_cast<int>(text.right - text.left)) + kDrawingMargin,
                     toLayer(static_cast<int>(metrics.tmHeight)));
    WindowPeer::SetBounds(label_.Bounds());
  }

  Label& label_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateLabelPeer(Label& label) {
  return std::make_unique<win32::LabelPeer>(label);
}

}  // namespace stickvane::ui::backend
