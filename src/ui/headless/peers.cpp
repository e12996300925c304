// No native windows, so no control gets a peer: the tests read the controls themselves.
#include "ui/backend.h"

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateFormPeer(Form& /*form*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreatePageControlPeer(PageControl& /*pageControl*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateTabSheetPeer(TabSheet& /*tabSheet*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateGroupBoxPeer(GroupBox& /*groupBox*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateLabelPeer(Label& /*label*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateBevelPeer(Bevel& /*bevel*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateComboBoxPeer(ComboBox& /*comboBox*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateEditPeer(Edit& /*edit*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateUpDownPeer(UpDown& /*upDown*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateSpeedButtonPeer(SpeedButton& /*speedButton*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateMemoPeer(Memo& /*memo*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateStringGridPeer(StringGrid& /*stringGrid*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreatePanelPeer(Panel& /*panel*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreateShapePeer(Shape& /*shape*/) {
  return nullptr;
}
std::unique_ptr<ControlPeer> CreatePlotPeer(Plot& /*plot*/) {
  return nullptr;
}

}  // namespace stickvane::ui::backend
