// Spinners: two arrow buttons, one above the other; the layer keeps the position and writes it
// into the attached edit.
#include <QToolButton>
#include <QWidget>

#include "ui/backend.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"
#include "ui/up_down.h"

namespace stickvane::ui::qt {

namespace {

class UpDownPeer : public WidgetPeer {
 public:
  explicit UpDownPeer(UpDown& upDown) : WidgetPeer(upDown) {
    auto* widget = new QWidget(ParentWidgetOf(upDown));
    up_ = AddArrow(*widget, Qt::UpArrow, "Up", [&upDown] { upDown.UserClickUp(); });
    down_ = AddArrow(*widget, Qt::DownArrow, "Down", [&upDown] { upDown.UserClickDown(); });
    Attach(widget);
  }

  void SetBounds(const Rect& bounds) override {
    WidgetPeer::SetBounds(bounds);
    const int upHeight = (bounds.height + 1) / 2;
    up_->setGeometry(0, 0, bounds.width, upHeight);
    down_->setGeometry(0, upHeight, bounds.width, bounds.height - upHeight);
  }

 private:
  template <class Step>
  static QToolButton* AddArrow(QWidget& parent, Qt::ArrowType arrow, const QString& name,
                               Step step) {
    auto* button = new QToolButton(&parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // Held down, it keeps stepping, as a native spinner does.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, step);
    return button;
  }

  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateUpDownPeer(UpDown& upDown) {
  return std::make_unique<qt::UpDownPeer>(upDown);
}

}  // namespace stickvane::ui::backend
