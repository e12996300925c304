// The response dialog, modal over the main window.
#include "app/main_form.h"
#include "app/response_form.h"

namespace stickvane {

void TfrmMain::sbnResponseClick(ui::Component*) {
  if (!frmResponse_) frmResponse_ = std::make_unique<TfrmResponse>([this] { return CaptureKey(); });
  frmResponse_->Load(response_);
  const bool accepted = frmResponse_->ShowModal(*this);
  if (!accepted) return;
  response_ = frmResponse_->Values();
  sbnConfigApplyClick(nullptr);
}

}  // namespace stickvane
