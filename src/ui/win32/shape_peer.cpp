// Shapes: a window of our own painting the figure in the brush colour, with a one-pixel
// outline or none; around the figure shows the parent's colour.
#include <windows.h>

#include <algorithm>

#include "ui/backend.h"
#include "ui/shape.h"
#include "ui/win32/gdi_owners.h"
#include "ui/win32/painted_peer.h"
#include "ui/win32/win32_parts.h"

namespace stickvane::ui::win32 {

namespace {

class ShapePeer : public PaintedPeer {
 public:
  explicit ShapePeer(Shape& shape) : PaintedPeer(shape, kShapeClass), shape_(shape) {
    // Figures added later lie over earlier ones, as the designer draws them.
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

 protected:
  void Paint(HDC dc, const RECT& client) override {
    const Color background = shape_.Parent() ? shape_.Parent()->GetColor() : clBtnFace;
    FillRect(dc, &client, BrushOf(background));

    int left = 0;
    int top = 0;
    int width = client.right;
    int height = client.bottom;
    const ShapeType type = shape_.Type();
    if (type == ShapeType::Square || type == ShapeType::RoundSquare || type == ShapeType::Circle) {
      const int side = std::min(width, height);
      left = (width - side) / 2;
      top = (height - side) / 2;
      width = height = side;
    }
    PenOwner pen;
    if (shape_.PenStyle() == PenStyle::Solid)
      pen.reset(CreatePen(PS_SOLID, 1, ColorRefOf(shape_.PenColor())));
    const Selection penSelection(dc, pen ? pen.get() : GetStockObject(NULL_PEN));
    const Selection brushSelection(dc, BrushOf(shape_.BrushColor()));
    // Without an outline GDI leaves out the last column and row; the figure then still
    // covers its bounds.
    const int grow = pen ? 0 : 1;
    const int right = left + width + grow;
    const int bottom = top + height + grow;
    const int corner = std::min(width, height) / 4;
    switch (type) {
      case ShapeType::Rectangle:
      case ShapeType::Square:
        Rectangle(dc, left, top, right, bottom);
        break;
      case ShapeType::RoundRect:
      case ShapeType::RoundSquare:
        RoundRect(dc, left, top, right, bottom, corner, corner);
        break;
      case ShapeType::Ellipse:
      case ShapeType::Circle:
        Ellipse(dc, left, top, right, bottom);
        break;
    }
  }

 private:
  Shape& shape_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateShapePeer(Shape& shape) {
  return std::make_unique<win32::ShapePeer>(shape);
}

}  // namespace stickvane::ui::backend
