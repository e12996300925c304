// Bevels: an etched STATIC, a line along one edge of the bevel's bounds or a frame round them.
#include <windows.h>

#include "ui/backend.h"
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
    const RECT r = ScaledRect(b, DpiOf(bevel_));
    switch (bevel_.Shape()) {
      case BevelShape::TopLine:
        return {r.left, r.top, r.right, r.top + kLineWidth};
      case BevelShape::BottomLine:
        return {r.left, r.bottom - kLineWidth, r.right, r.bottom};
      case BevelShape::LeftLine:
        return {r.left, r.top, r.left + kLineWidth, r.bottom};
      case BevelShape::RightLine:
        return {r.right - kLineWidth, r.top, r.right, r.bottom};
      case BevelShape::Box:
      case BevelShape::Frame:
        break;
    }
    return r;
  }

 private:
  Bevel& bevel_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateBevelPeer(Bevel& bevel) {
  return std::make_unique<win32::BevelPeer>(bevel);
}

}  // namespace stickvane::ui::backend
