// Plots: the field in a thin dark frame, faint centre lines, the curve in the highlight colour.
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "ui/plot.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

class PlotWidget : public QWidget {
 public:
  PlotWidget(const Plot& plot, QWidget* parent) : QWidget(parent), plot_(plot) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), ColorOf(plot_.GetColor()));
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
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

class PlotPeer : public WidgetPeer {
 public:
  explicit PlotPeer(Plot& plot) : WidgetPeer(plot) {
    Attach(new PlotWidget(plot, ParentWidgetOf(plot)));
  }

  void SetColor(Color /*color*/) override { Repaint(); }
  void StyleChanged() override { Repaint(); }

 private:
  void Repaint() {
    if (Widget()) Widget()->update();
  }
};

}  // namespace

std::unique_ptr<ControlPeer> CreatePlotPeer(Control& control) {
  return std::make_unique<PlotPeer>(dynamic_cast<Plot&>(control));
}

}  // namespace stickvane::ui::qt
