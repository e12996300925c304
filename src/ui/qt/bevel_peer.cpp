// Bevels: a box, a frame or one edge line, lowered or raised, in the palette's 3D colours.
#include <qdrawutil.h>
#include <QPainter>
#include <QWidget>

#include "ui/backend.h"
#include "ui/bevel.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

class BevelWidget : public QWidget {
 public:
  BevelWidget(const Bevel& bevel, QWidget* parent) : QWidget(parent), bevel_(bevel) {
    // Only lines: the controls behind it stay visible and clickable.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const bool lowered = bevel_.Style() == BevelStyle::Lowered;
    const QColor first = palette().color(lowered ? QPalette::Dark : QPalette::Light);
    const QColor second = palette().color(lowered ? QPalette::Light : QPalette::Dark);
    const int w = width();
    const int h = height();
    // Each line is two pixels: the first colour, then the second beside it.
    const auto horizontal = [&](int y) {
      painter.fillRect(0, y, w, 1, first);
      painter.fillRect(0, y + 1, w, 1, second);
    };
    const auto vertical = [&](int x) {
      painter.fillRect(x, 0, 1, h, first);
      painter.fillRect(x + 1, 0, 1, h, second);
    };
    switch (bevel_.Shape()) {
      case BevelShape::TopLine:
        horizontal(0);
        break;
      case BevelShape::BottomLine:
        horizontal(h - 2);
        break;
      case BevelShape::LeftLine:
        vertical(0);
        break;
      case BevelShape::RightLine:
        vertical(w - 2);
        break;
      case BevelShape::Box:
        qDrawShadeRect(&painter, rect(), palette(), lowered, 1);
        break;
      case BevelShape::Frame:
        qDrawShadeRect(&painter, rect(), palette(), lowered, 1);
        qDrawShadeRect(&painter, rect().adjusted(1, 1, -1, -1), palette(), !lowered, 1);
        break;
    }
  }

 private:
  const Bevel& bevel_;
};

class BevelPeer : public WidgetPeer {
 public:
  explicit BevelPeer(Bevel& bevel) : WidgetPeer(bevel) {
    Attach(new BevelWidget(bevel, ParentWidgetOf(bevel)));
  }

  void StyleChanged() override {
    if (Widget()) Widget()->update();
  }
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateBevelPeer(Bevel& bevel) {
  return std::make_unique<qt::BevelPeer>(bevel);
}

}  // namespace stickvane::ui::backend
