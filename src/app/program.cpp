#include "app/program.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/key_state.h"

namespace stickvane {

void SetUpApplication(ui::Application& application) {
  application.SetTitle("Stickvane");
  application.SetHintPause(500);
  application.SetHintHidePause(5000);
  application.SetHintShortCuts(true);
  application.SetKeyCodeOf(&platform::KeyCodeOfToolkitKey);
}

ProgramWindows::ProgramWindows(ui::Application& application) {
  application.SetMainForm(&frmMain);
  frmMain.SetScanKeyForm(&frmScanKey);
}

void ApplyProgramOptions(ProgramWindows& windows, const ProgramOptions& options) {
  // After the default preset, before the first tick: the timer ticks only in the loop.
  if (options.startConfig && !windows.frmMain.StartupFailed()) {
    windows.frmMain.LoadConfig(*options.startConfig);
  }
}

int RunProgram(const ProgramOptions& options) {
  std::unique_ptr<ui::Application> application;
  try {
    application = std::make_unique<ui::Application>();
  } catch (const std::exception& error) {
    // No window system to show a message box with (no display): one line for whoever
    // started the program.
    std::fprintf(stderr, "stickvane: %s\n", error.what());
    return 1;
  }
  try {
    SetUpApplication(*application);
    ProgramWindows windows(*application);
    ApplyProgramOptions(windows, options);
    application->Run();
    // A launcher or script must be able to tell a start-up that failed from a normal end.
    return windows.frmMain.StartupFailed() ? 1 : 0;
  } catch (const std::exception& error) {
    application->ShowException(error);
    return 1;
  }
}

}  // namespace stickvane
