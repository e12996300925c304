#include "ui/create_peer.h"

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

namespace stickvane::ui {

std::unique_ptr<ControlPeer> CreatePeer(Control& control) {
  using namespace backend;
  // dynamic_cast also matches controls of classes derived from a kind (the program's own forms
  // derive from Form), and the first match wins. So a kind derived from another kind must come
  // before its base, or its controls would get the base's peer. Today every kind derives straight
  // from Control or CaptionedControl, neither of which has a peer of its own.
  if (auto* form = dynamic_cast<Form*>(&control)) return CreateFormPeer(*form);
  if (auto* pages = dynamic_cast<PageControl*>(&control)) return CreatePageControlPeer(*pages);
  if (auto* page = dynamic_cast<TabSheet*>(&control)) return CreateTabSheetPeer(*page);
  if (auto* group = dynamic_cast<GroupBox*>(&control)) return CreateGroupBoxPeer(*group);
  if (auto* label = dynamic_cast<Label*>(&control)) return CreateLabelPeer(*label);
  if (auto* bevel = dynamic_cast<Bevel*>(&control)) return CreateBevelPeer(*bevel);
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) return CreateComboBoxPeer(*combo);
  if (auto* edit = dynamic_cast<Edit*>(&control)) return CreateEditPeer(*edit);
  if (auto* upDown = dynamic_cast<UpDown*>(&control)) return CreateUpDownPeer(*upDown);
  if (auto* button = dynamic_cast<SpeedButton*>(&control)) return CreateSpeedButtonPeer(*button);
  if (auto* memo = dynamic_cast<Memo*>(&control)) return CreateMemoPeer(*memo);
  if (auto* grid = dynamic_cast<StringGrid*>(&control)) return CreateStringGridPeer(*grid);
  if (auto* panel = dynamic_cast<Panel*>(&control)) return CreatePanelPeer(*panel);
  if (auto* shape = dynamic_cast<Shape*>(&control)) return CreateShapePeer(*shape);
  if (auto* plot = dynamic_cast<Plot*>(&control)) return CreatePlotPeer(*plot);
  return nullptr;
}

}  // namespace stickvane::ui
