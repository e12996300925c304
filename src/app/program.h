#pragma once
#include "app/main_form.h"
#include "app/scan_key_form.h"
#include "ui/application.h"

namespace stickvane {

// The title and the tool-tip timings the program runs with.
void SetUpApplication(ui::Application& application);

// The two windows as the program makes them: the main window first (its start-up runs as it is
// made), then the hidden capture window; they go in the reverse order.
struct ProgramWindows {
  explicit ProgramWindows(ui::Application& application);

  TfrmMain frmMain;
  TfrmScanKey frmScanKey;
};

// The program from start to end: the application object, the two windows, the message loop.
// Returns the process's exit code: 0 for a normal end, 1 when the start-up failed (no window
// system, no usable hook library) or an error escaped.
int RunProgram();

}  // namespace stickvane
