#include "app/program.h"

#include <exception>

#include "app/main_form.h"
#include "app/scan_key_form.h"
#include "ui/application.h"

namespace stickvane {

int RunProgram() {
  ui::Application application;
  application.SetTitle("Stickvane");
  try {
    application.SetHintPause(500);
    application.SetHintHidePause(5000);
    application.SetHintShortCuts(true);

    TfrmMain frmMain;
    application.SetMainForm(&frmMain);
    TfrmScanKey frmScanKey;
    frmMain.SetScanKeyForm(&frmScanKey);

    application.Run();
  } catch (const std::exception& error) {
    application.ShowException(error);
  }
  return 0;
}

}  // namespace stickvane
