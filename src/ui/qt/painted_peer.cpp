#include "ui/qt/painted_peer.h"

#include <QWidget>

#include "ui/qt/qt_parts.h"

namespace stickvane::ui::qt {

namespace {

class PaintedWidget : public QWidget {
 public:
  PaintedWidget(PaintedPeer& peer, QWidget* parent) : QWidget(parent), peer_(peer) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    peer_.Paint(painter, rect());
  }

 private:
  PaintedPeer& peer_;
};

}  // namespace

PaintedPeer::PaintedPeer(Control& control) : WidgetPeer(control) {
  Attach(new PaintedWidget(*this, ParentWidgetOf(control)));
}

void PaintedPeer::Repaint() {
  if (Widget()) Widget()->update();
}

}  // namespace stickvane::ui::qt
