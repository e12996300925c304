#pragma once
// Drawings (shapes, plots): a widget the peer paints in full, letting clicks through to what
// lies below.
#include <QPainter>
#include <QRect>

#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

class PaintedPeer : public WidgetPeer {
 public:
  explicit PaintedPeer(Control& control);

  void SetColor(Color /*color*/) override { Repaint(); }
  void StyleChanged() override { Repaint(); }

  virtual void Paint(QPainter& painter, const QRect& area) = 0;

 private:
  void Repaint();
};

}  // namespace stickvane::ui::qt
