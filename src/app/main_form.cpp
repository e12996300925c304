#include "app/main_form.h"

#include <string>

#include "app/response_form.h"
#include "app/window_texts.h"
#include "platform/input_hooks.h"
#include "platform/input_notice.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace stickvane {

TfrmMain::TfrmMain() : TfrmMain(LayoutOnly{}) {
  FormCreate();
}

TfrmMain::TfrmMain(LayoutOnly)
    : ui::Form("frmMain"), engine_(*this, [](std::string_view text) { ShowWarning(text); }) {
  BuildWindow();
}

TfrmMain::~TfrmMain() {
  FormDestroy();
}

void TfrmMain::ShowWarning(std::string_view text) {
  ui::ShowMessageBox(text, "Warning!", ui::MessageIcon::Warning);
}

void TfrmMain::FormCreate() {
  SetTop(0);
  SetLeft(0);

  const std::string libraryName = platform::HookLibraryFileName();
  switch (engine_.Begin(libraryName)) {
    case HookSession::Start::LibraryMissing:
      StopStartup("Cannot load " + libraryName + "\nProgram is closing");
      return;
    case HookSession::Start::LibraryWrong:
      StopStartup("Wrong " + libraryName + "\nProgram is closing.");
      return;
    case HookSession::Start::Running:
      break;
  }
  // Once, here: without the mouse the program still runs, as it does without a joystick.
  if (const std::string notice = platform::InputNotice(); !notice.empty()) ShowWarning(notice);

  InitialiseTestLabels();
  engine_.OpenJoystick();
  InitialiseFootnotes();
  sbnConfigDefaultClick(nullptr);
  sbnConfigApplyClick(nullptr);
  engine_.Run();
}

void TfrmMain::FormDestroy() {
  engine_.End();
}

void TfrmMain::StopStartup(const std::string& warning) {
  ShowWarning(warning);
  startupFailed_ = true;
  ui::Application::Instance()->Terminate();
}

void TfrmMain::sbnExitClick(ui::Component*) {
  ui::Application::Instance()->Terminate();
}

}  // namespace stickvane
