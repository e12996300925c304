#pragma once
// The part every Qt peer shares: one widget placed at the control's bounds inside its parent's
// widget, shown, enabled and hinted as the control says.
#include <QPointer>
#include <QWidget>

#include "ui/control.h"
#include "ui/control_peer.h"

namespace stickvane::ui::qt {

class WidgetPeer : public ControlPeer {
 public:
  ~WidgetPeer() override;

  QWidget* Widget() const { return widget_; }
  Control& Owner() const { return control_; }

  void SetBounds(const Rect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetHint(std::string_view hint) override;

  // The tool tip from the control's hint, the owning form's ShowHint and the application's
  // shortcut setting.
  void RefreshHint();

 protected:
  explicit WidgetPeer(Control& control) : control_(control) {}
  // Takes the widget over and gives it the control's name, bounds, visibility, enabled state
  // and hint; subclasses call it once their widget is made.
  void Attach(QWidget* widget);

 private:
  Control& control_;
  // A Qt parent deletes its children: the widget may already be gone when the peer is.
  QPointer<QWidget> widget_;
};

}  // namespace stickvane::ui::qt
