// Speed buttons: a QToolButton showing its caption's "&" letter; the form's accelerators
// click it, through the layer's rules.
#include <QKeySequence>
#include <QToolButton>

#include "ui/backend.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"
#include "ui/speed_button.h"

namespace stickvane::ui::qt {

namespace {

class SpeedButtonPeer : public WidgetPeer {
 public:
  explicit SpeedButtonPeer(SpeedButton& button) : WidgetPeer(button) {
    button_ = new QToolButton(ParentWidgetOf(button));
    button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A speed button never takes the keyboard focus.
    button_->setFocusPolicy(Qt::NoFocus);
    SetText(button.Caption());
    QObject::connect(button_, &QToolButton::clicked, [&button] { button.UserClick(); });
    Attach(button_);
  }

  void SetText(std::string_view text) override {
    button_->setText(QString::fromUtf8(text.data(), std::ssize(text)));
    // setText also made the "&" letter a shortcut of the button's own; the form handles
    // Alt with a letter for all its buttons, which picks the first showing one.
    button_->setShortcut(QKeySequence());
    RefreshHint();  // the shortcut named in the tool tip may be another one now
  }

 private:
  QToolButton* button_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateSpeedButtonPeer(SpeedButton& speedButton) {
  return std::make_unique<qt::SpeedButtonPeer>(speedButton);
}

}  // namespace stickvane::ui::backend
