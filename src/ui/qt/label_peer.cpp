// Labels: a QLabel, fitted to its caption when the label sizes itself.
#include <QEvent>
#include <QLabel>

#include "ui/backend.h"
#include "ui/label.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

Qt::Alignment AlignmentOf(const Label& label) {
  switch (label.Alignment()) {
    case TextAlignment::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlignment::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case TextAlignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

class LabelWidget : public QLabel {
 public:
  LabelWidget(Label& label, QWidget* parent) : QLabel(parent), label_(label) {}

  // Its size follows the caption as drawn in the font it inherits, which can change after it
  // was made.
  void FitToCaption() {
    if (!label_.AutoSize()) return;
    const QSize size = sizeHint();
    // Through the layer, so the control's bounds say where the label really is; before the
    // peer is in place the layer does not call back, so the widget is placed here as well.
    label_.SetBounds(label_.Left(), label_.Top(), size.width(), size.height());
    setGeometry(label_.Left(), label_.Top(), label_.Width(), label_.Height());
  }

 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToCaption();
  }

 private:
  Label& label_;
};

class LabelPeer : public WidgetPeer {
 public:
  explicit LabelPeer(Label& label) : WidgetPeer(label), label_(label) {
    widget_ = new LabelWidget(label, ParentWidgetOf(label));
    // Plain text: a caption is never markup.
    widget_->setTextFormat(Qt::PlainText);
    widget_->setText(QString::fromStdString(label.Caption()));
    widget_->setAlignment(AlignmentOf(label));
    Attach(widget_);
    widget_->FitToCaption();
  }

  void SetText(std::string_view text) override {
    if (!Widget()) return;
    widget_->setText(QString::fromUtf8(text.data(), std::ssize(text)));
    widget_->FitToCaption();
  }

  void StyleChanged() override {
    if (!Widget()) return;
    widget_->setAlignment(AlignmentOf(label_));
    widget_->FitToCaption();
  }

 private:
  Label& label_;
  LabelWidget* widget_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateLabelPeer(Label& label) {
  return std::make_unique<qt::LabelPeer>(label);
}

}  // namespace stickvane::ui::backend
