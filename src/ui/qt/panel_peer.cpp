// Panels: an area in the control's colour inside an outer and an inner bevel, with the caption
// centred.
#include <qdrawutil.h>
#include <QPainter>
#include <QWidget>

#include "ui/backend.h"
#include "ui/panel.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

class PanelWidget : public QWidget {
 public:
  PanelWidget(const Panel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), ColorOf(panel_.GetColor()));
    QRect edge = rect();
    for (const BevelCut cut : {panel_.BevelOuter(), panel_.BevelInner()}) {
      if (cut == BevelCut::None) continue;
      qDrawShadeRect(&painter, edge, palette(), cut == BevelCut::Lowered, Panel::kBevelWidth);
      edge.adjust(Panel::kBevelWidth, Panel::kBevelWidth, -Panel::kBevelWidth, -Panel::kBevelWidth);
    }
    if (!panel_.Caption().empty()) {
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(edge, Qt::AlignCenter, QString::fromStdString(panel_.Caption()));
    }
  }

 private:
  const Panel& panel_;
};

class PanelPeer : public WidgetPeer {
 public:
  explicit PanelPeer(Panel& panel) : WidgetPeer(panel) {
    Attach(new PanelWidget(panel, ParentWidgetOf(panel)));
  }

  // Everything is drawn from the control's state.
  void SetText(std::string_view /*text*/) override { Repaint(); }
  void SetColor(Color /*color*/) override { Repaint(); }
  void SetBevels(BevelCut /*inner*/, BevelCut /*outer*/) override { Repaint(); }

 private:
  void Repaint() {
    if (Widget()) Widget()->update();
  }
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreatePanelPeer(Panel& panel) {
  return std::make_unique<qt::PanelPeer>(panel);
}

}  // namespace stickvane::ui::backend
