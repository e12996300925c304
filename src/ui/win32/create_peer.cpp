// Which native peer each kind of control gets.
#include "ui/backend.h"
#include "ui/bevel.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/plot.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/string_grid.h"
#include "ui/tab_sheet.h"
#include "ui/up_down.h"
#include "ui/win32/win32.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui {

namespace backend {

std::unique_ptr<ControlPeer> CreatePeer(Control& control) {
  using namespace win32;
  EnsureInitialised();
  if (dynamic_cast<Form*>(&control)) return CreateFormPeer(control);
  if (dynamic_cast<PageControl*>(&control)) return CreatePageControlPeer(control);
  if (dynamic_cast<TabSheet*>(&control)) return CreateTabSheetPeer(control);
  if (dynamic_cast<GroupBox*>(&control)) return CreateGroupBoxPeer(control);
  if (dynamic_cast<Label*>(&control)) return CreateLabelPeer(control);
  if (dynamic_cast<Bevel*>(&control)) return CreateBevelPeer(control);
  if (dynamic_cast<ComboBox*>(&control)) return CreateComboBoxPeer(control);
  if (dynamic_cast<Edit*>(&control)) return CreateEditPeer(control);
  if (dynamic_cast<UpDown*>(&control)) return CreateUpDownPeer(control);
  if (dynamic_cast<SpeedButton*>(&control)) return CreateSpeedButtonPeer(control);
  if (dynamic_cast<Memo*>(&control)) return CreateMemoPeer(control);
  if (dynamic_cast<StringGrid*>(&control)) return CreateStringGridPeer(control);
  if (dynamic_cast<Panel*>(&control)) return CreatePanelPeer(control);
  if (dynamic_cast<Shape*>(&control)) return CreateShapePeer(control);
  if (dynamic_cast<Plot*>(&control)) return CreatePlotPeer(control);
  return nullptr;
}

}  // namespace backend

namespace win32 {

HWND WindowOf(const Control& control) {
  const auto* peer = dynamic_cast<const WindowPeer*>(control.Peer());
  return peer != nullptr ? peer->Handle() : nullptr;
}

}  // namespace win32
}  // namespace stickvane::ui
