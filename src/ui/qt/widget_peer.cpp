#include "ui/qt/widget_peer.h"

#include <QKeySequence>
#include <algorithm>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/qt/qt.h"
#include "ui/qt/qt_parts.h"
#include "ui/speed_button.h"

namespace stickvane::ui::qt {

namespace {

// Live peers, for refreshing every tool tip at once. Few enough to search in a loop.
std::vector<WidgetPeer*> gPeers;

const Form* FormOf(const Control& control) {
  const Control* top = &control;
  while (top->Parent() != nullptr) top = top->Parent();
  return dynamic_cast<const Form*>(top);
}

QString ToolTipOf(const Control& control) {
  const Form* form = FormOf(control);
  if (control.Hint().empty() || form == nullptr || !form->ShowHint()) return {};
  QString text = QString::fromStdString(control.Hint());
  if (CurrentHintTimings().showShortcuts) {
    if (const auto* button = dynamic_cast<const SpeedButton*>(&control)) {
      const char letter = AcceleratorOf(button->Caption());
      if (letter != '\0') {
        const QKeySequence shortcut("Alt+" + QString(QChar::fromLatin1(letter)).toUpper());
        text += " (" + shortcut.toString(QKeySequence::NativeText) + ")";
      }
    }
  }
  return text;
}

}  // namespace

WidgetPeer::~WidgetPeer() {
  std::erase(gPeers, this);
  delete widget_.data();
}

void WidgetPeer::Attach(QWidget* widget) {
  widget_ = widget;
  gPeers.push_back(this);
  widget->setObjectName(QString::fromStdString(control_.Name()));
  SetBounds(control_.Bounds());
  widget->setEnabled(control_.Enabled());
  RefreshHint();
  widget->setVisible(control_.Visible());
}

void WidgetPeer::SetBounds(const Rect& bounds) {
  if (widget_) widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void WidgetPeer::SetVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

void WidgetPeer::SetEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

void WidgetPeer::SetHint(std::string_view /*hint*/) {
  RefreshHint();
}

void WidgetPeer::RefreshHint() {
  if (!widget_) return;
  widget_->setToolTip(ToolTipOf(control_));
  widget_->setToolTipDuration(CurrentHintTimings().hidePauseMs);
}

void RefreshAllHints() {
  for (WidgetPeer* peer : gPeers) peer->RefreshHint();
}

QWidget* WidgetOf(const Control& control) {
  const auto* peer = dynamic_cast<const WidgetPeer*>(control.Peer());
  return peer != nullptr ? peer->Widget() : nullptr;
}

QWidget* ParentWidgetOf(const Control& control) {
  for (const Control* parent = control.Parent(); parent != nullptr; parent = parent->Parent()) {
    if (QWidget* widget = WidgetOf(*parent)) return widget;
  }
  return nullptr;
}

}  // namespace stickvane::ui::qt
