#include "app/program.h"

#include <exception>

namespace stickvane {

void SetUpApplication(ui::Application& application) {
  application.SetTitle("Stickvane");
  application.SetHintPause(500);
  application.SetHintHidePause(5000);
  application.SetHintShortCuts(true);
}

ProgramWindows::ProgramWindows(ui::Application& application) {
  application.SetMainForm(&frmMain);
  frmMain.SetScanKeyForm(&frmScanKey);
}

int RunProgram() {
  ui::Application application;
  try {
    SetUpApplication(application);
    ProgramWindows windows(application);
    application.Run();
  } catch (const std::exception& error) {
    application.ShowException(error);
  }
  return 0;
}

}  // namespace stickvane
