#pragma once
// The small borderless window shown while a key capture waits. It has no logic of its own.
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace stickvane {

class TfrmScanKey final : public ui::Form {
 public:
  TfrmScanKey();

  ui::Panel* pnlScan = nullptr;
  ui::Label* lblPressKey = nullptr;
  ui::Label* lblPressMouse1 = nullptr;
  ui::Label* Label1 = nullptr;
};

}  // namespace stickvane
