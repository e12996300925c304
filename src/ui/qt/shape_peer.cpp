// Shapes: a figure filled with the brush colour, outlined by a one-pixel pen or not at all.
#include <algorithm>

#include "ui/backend.h"
#include "ui/qt/painted_peer.h"
#include "ui/qt/qt_parts.h"
#include "ui/shape.h"

namespace stickvane::ui::qt {

namespace {

class ShapePeer : public PaintedPeer {
 public:
  explicit ShapePeer(Shape& shape) : PaintedPeer(shape), shape_(shape) {}

  void Paint(QPainter& painter, const QRect& bounds) override {
    QRectF area = bounds;
    const ShapeType type = shape_.Type();
    if (type == ShapeType::Square || type == ShapeType::RoundSquare || type == ShapeType::Circle) {
      const qreal side = std::min(area.width(), area.height());
      area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    const bool outlined = shape_.PenStyle() == PenStyle::Solid;
    if (outlined) {
      // The pen's pixel lies inside the bounds, so a shape one pixel wide is a line.
      painter.setPen(QPen(ColorOf(shape_.PenColor()), 1));
      area.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
      painter.setPen(Qt::NoPen);
    }
    painter.setBrush(ColorOf(shape_.BrushColor()));
    switch (type) {
      case ShapeType::Rectangle:
      case ShapeType::Square:
        if (area.width() <= 0 || area.height() <= 0) {
          painter.fillRect(bounds,
                           outlined ? ColorOf(shape_.PenColor()) : ColorOf(shape_.BrushColor()));
        } else {
          painter.drawRect(area);
        }
        break;
      case ShapeType::RoundRect:
      case ShapeType::RoundSquare: {
        painter.setRenderHint(QPainter::Antialiasing);
        // Rounded corners a quarter of the shorter side across, as the native figure draws them.
        const qreal radius = std::min(area.width(), area.height()) / 8;
        painter.drawRoundedRect(area, radius, radius);
        break;
      }
      case ShapeType::Ellipse:
      case ShapeType::Circle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(area);
        break;
    }
  }

 private:
  const Shape& shape_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateShapePeer(Shape& shape) {
  return std::make_unique<qt::ShapePeer>(shape);
}

}  // namespace stickvane::ui::backend
