#pragma once
// Shared between the files of the Qt backend.
#include <QColor>
#include <QFont>

#include "ui/types.h"

class QApplication;
class QWidget;

namespace stickvane::ui {

class Control;
struct HintTimings;

namespace qt {

// The widget a new control's widget goes into: that of its nearest ancestor with one.
QWidget* ParentWidgetOf(const Control& control);

// The system colours follow the application palette, so a dark theme stays readable.
QColor ColorOf(Color color);

// The designed "MS Sans Serif" 8 point is a Windows bitmap font; here a metric-compatible
// sans serif at the pixel size the layout was planned for stands in.
QFont FontFor(const Font& font);

// Makes the application's hold on the user's input act on the events of every window; once.
void InstallInputHold(QApplication& application);
// Before the application goes: what the hold made for itself.
void RemoveInputHold();

// The application-wide tool-tip settings as the application last set them.
const HintTimings& CurrentHintTimings();
// Every control's tool tip again, after the timings or a form's ShowHint changed.
void RefreshAllHints();

}  // namespace qt
}  // namespace stickvane::ui
