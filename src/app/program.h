#pragma once
#include "app/main_form.h"
#include "app/program_options.h"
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

// What the options ask of the windows once they are made: a configuration to load.
void ApplyProgramOptions(ProgramWindows& windows, const ProgramOptions& options);

// The program from start to end: the application object, the two windows, a configuration
// given at start, the message loop. Returns the process's exit code: 0 for a normal end, 1 when
// the start-up failed (no window system, no usable hook library) or an error escaped.
int RunProgram(const ProgramOptions& options = {});

}  // namespace stickvane
