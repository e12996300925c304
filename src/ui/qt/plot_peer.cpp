// Plots: the field in a thin dark frame, faint centre lines, the curve in the highlight colour.
#include <QPainterPath>

#include "ui/backend.h"
#include "ui/plot.h"
#include "ui/qt/painted_peer.h"
#include "ui/qt/qt_parts.h"

namespace stickvane::ui::qt {

namespace {

class PlotPeer : public PaintedPeer {
 public:
  explicit PlotPeer(Plot& plot) : PaintedPeer(plot), plot_(plot) {}

  void Paint(QPainter& painter, const QRect& bounds) override {
    const QRectF frame = QRectF(bounds).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(bounds, ColorOf(plot_.GetColor()));
    painter.setPen(QPen(Widget()->palette().color(QPalette::Dark), 1));
    painter.drawRect(frame);
    // The curve runs one pixel inside the frame.
    const QRectF area = frame.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(ColorOf(clBtnFace), 1));
    painter.drawLine(QPointF(area.center().x(), area.top()),
                     QPointF(area.center().x(), area.bottom()));
    painter.drawLine(QPointF(area.left(), area.center().y()),
                     QPointF(area.right(), area.center().y()));

    const auto& points = plot_.Points();
    if (points.empty()) return;
    const auto at = [&area](const PlotPoint& p) {
      return QPointF(area.left() + p.x * area.width(), area.bottom() - p.y * area.height());
    };
    QPainterPath path(at(points.front()));
    for (const PlotPoint& p : points) path.lineTo(at(p));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ColorOf(clHighlight), 1.5));
    painter.drawPath(path);
  }

 private:
  const Plot& plot_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreatePlotPeer(Plot& plot) {
  return std::make_unique<qt::PlotPeer>(plot);
}

}  // namespace stickvane::ui::backend
