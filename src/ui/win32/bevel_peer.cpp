// Bevels: an etched STATIC, a line along one edge of the bevel's bounds or a frame round them.
#include <windows.h>

#include "ui/bevel.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

// An etched line is two pixels: a shadow and a highlight.
constexpr int kLineWidth = 2;

DWORD ShapeStyle(BevelShape shape) {
  switch (shape) {
    case BevelShape::TopLine:
    case BevelShape::BottomLine:
      return SS_ETCHEDHORZ;
    case BevelShape::LeftLine:
    case BevelShape::RightLine:
      return SS_ETCHEDVERT;
    case BevelShape::Box:
    case BevelShape::Frame:
      break;
  }
  return SS_ETCHEDFRAME;
}

// Etched lines look lowered; a raised bevel is drawn the same way, which no window of the
// program asks for.
class BevelPeer : public WindowPeer {
 public:
  explicit BevelPeer(Bevel& bevel) : WindowPeer(bevel), bevel_(bevel) {
    CreateChild("STATIC", ShapeStyle(bevel.Shape()));
    // On creation an etched line is resized to the system's edge around it; placed again,
    // it keeps the size it is given.
    SetBounds(bevel.Bounds());
  }

  void StyleChanged() override {
    const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE) & ~SS_TYPEMASK;
    SetWindowLongPtrA(Handle(), GWL_STYLE,
                      style | static_cast<LONG_PTR>(ShapeStyle(bevel_.Shape())));
    SetBounds(bevel_.Bounds());
    InvalidateRect(Handle(), nullptr, TRUE);
  }

 protected:
  RECT NativeRect(const Rect& b) const override {
    const int right = b.left + b.width;
    const int bottom = b.top + b.height;
    switch (bevel_.Shape()) {
      case BevelShape::TopLine:
        return {b.left, b.top, right, b.top + kLineWidth};
      case BevelShape::BottomLine:
        return {b.left, bottom - kLineWidth, right, bottom};
      case BevelShape::LeftLine:
        return {b.left, b.top, b.left + kLineWidth, bottom};
      case BevelShape::RightLine:
        return {right - kLineWidth, b.top, right, bottom};
      case BevelShape::Box:
      case BevelShape::Frame:
        break;
    }
    return {b.left, b.top, right, bottom};
  }

 private:
  Bevel& bevel_;
};

}  // namespace

std::unique_ptr<ControlPeer> CreateBevelPeer(Control& control) {
  return std::make_unique<BevelPeer>(dynamic_cast<Bevel&>(control));
}

}  // namespace stickvane::ui::win32
