#pragma once
// What the Qt backend shows of itself to tests and tools: the widget behind a control.
class QWidget;

namespace stickvane::ui {

class Control;

namespace qt {

// The control's native widget; nullptr before its peer exists.
QWidget* WidgetOf(const Control& control);

}  // namespace qt
}  // namespace stickvane::ui
