#pragma once
// Shared between the files of the Qt backend.
#include <QColor>
#include <QFont>
#include <memory>

#include "ui/control_peer.h"
#include "ui/types.h"

class QApplication;
class QWidget;

namespace stickvane::ui {

class Control;
struct HintTimings;

namespace qt {

// One factory a control kind.
std::unique_ptr<ControlPeer> CreateFormPeer(Control& control);
std::unique_ptr<ControlPeer> CreatePageControlPeer(Control& control);
std::unique_ptr<ControlPeer> CreateTabSheetPeer(Control& control);
std::unique_ptr<ControlPeer> CreateGroupBoxPeer(Control& control);
std::unique_ptr<ControlPeer> CreateLabelPeer(Control& control);
std::unique_ptr<ControlPeer> CreateBevelPeer(Control& control);
std::unique_ptr<ControlPeer> CreateComboBoxPeer(Control& control);
std::unique_ptr<ControlPeer> CreateEditPeer(Control& control);
std::unique_ptr<ControlPeer> CreateUpDownPeer(Control& control);
std::unique_ptr<ControlPeer> CreateSpeedButtonPeer(Control& control);
std::unique_ptr<ControlPeer> CreateMemoPeer(Control& control);
std::unique_ptr<ControlPeer> CreateStringGridPeer(Control& control);
std::unique_ptr<ControlPeer> CreatePanelPeer(Control& control);
std::unique_ptr<ControlPeer> CreateShapePeer(Control& control);
std::unique_ptr<ControlPeer> CreatePlotPeer(Control& control);

// The widget a new control's widget goes into: that of its nearest ancestor with one.
QWidget* ParentWidgetOf(const Control& control);

// The system colours follow the application palette, so a dark theme stays readable.
QColor ColorOf(Color color);

// The designed "MS Sans Serif" 8 point is a Windows bitmap font; here a metric-compatible
// sans serif at the pixel size the layout was planned for stands in.
QFont FontFor(const Font& font);

// Makes the application's hold on the user's input act on the events of every window; once.
void InstallInputHold(QApplication& application);

// The application-wide tool-tip settings as the application last set them.
const HintTimings& CurrentHintTimings();
// Every control's tool tip again, after the timings or a form's ShowHint changed.
void RefreshAllHints();

}  // namespace qt
}  // namespace stickvane::ui
