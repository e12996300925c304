#include "app/main_form.h"

#include <string>

#include "app/response_form.h"
#include "app/window_texts.h"
#include "platform/input_notice.h"
#include "platform/joystick_device.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace stickvane {

namespace {
constexpr int kTimerIntervalMs = 50;
// A mouse hook that has recorded nothing this long while the pointer moves is taken as gone.
constexpr int kHookSilenceMs = 1000;
}  // namespace

TfrmMain::TfrmMain()
    : ui::Form("frmMain"),
      hookWatchdog_(kHookSilenceMs / kTimerIntervalMs),
      joystickDevice_(platform::CreateVirtualJoystick()),
      channel_(*joystickDevice_, [](std::string_view text) { ShowWarning(text); }) {
  BuildWindow();
  timer_.SetEnabled(false);
  timer_.SetInterval(kTimerIntervalMs);
  timer_.SetOnTimer([this](ui::Component* sender) { TimerTimer(sender); });
  FormCreate();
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
  hookLibrary_ = platform::Library::LoadFromProgramFolder(libraryName);
  if (!hookLibrary_) {
    ShowWarning("Cannot load " + libraryName + "\nProgram is closing");
    startupFailed_ = true;
    ui::Application::Instance()->Terminate();
    return;
  }

  // A hook that the system refuses is not reported: the program then never sees that input.
  const auto mouseProc = reinterpret_cast<hook::HookProc>(hookLibrary_->Find("HookMouse"));
  if (mouseProc)
    mouseHook_ =
        platform::InstalledHook::Install(platform::HookKind::Mouse, mouseProc, *hookLibrary_);
  const auto keyboardProc = reinterpret_cast<hook::HookProc>(hookLibrary_->Find("HookKeyboard"));
  if (keyboardProc)
    keyboardHook_ =
        platform::InstalledHook::Install(platform::HookKind::Keyboard, keyboardProc, *hookLibrary_);
  const auto getInputStatus =
      reinterpret_cast<hook::GetInputStatusProc>(hookLibrary_->Find("GetInputStatus"));
  if (!mouseProc || !keyboardProc || !getInputStatus) {
    ShowWarning("Wrong " + libraryName + "\nProgram is closing.");
    startupFailed_ = true;
    ui::Application::Instance()->Terminate();
    return;
  }
  inputStatus_ = getInputStatus();
  // Once, here: without the mouse the program still runs, as it does without a joystick.
  if (const std::string notice = platform::InputNotice(); !notice.empty()) ShowWarning(notice);

  for (int row = 0; row < sgrdMouseTest_->RowCount(); ++row) {
    sgrdMouseTest_->SetCell(0, row, std::string(kMouseTestLabels[row]));
  }
  for (int row = 0; row < static_cast<int>(kJoyTestLabels.size()); ++row) {
    sgrdJoyTest_->SetCell(0, row, std::string(kJoyTestLabels[row]));
  }

  channel_.Open();
  channel_.FillHeader();
  InitialiseFootnotes();
  sbnConfigDefaultClick(nullptr);
  sbnConfigApplyClick(nullptr);
  timer_.SetEnabled(true);
}

void TfrmMain::FormDestroy() {
  timer_.SetEnabled(false);
  mouseHook_.reset();
  keyboardHook_.reset();
  inputStatus_ = nullptr;
  hookLibrary_.reset();
}

void TfrmMain::TimerTimer(ui::Component*) {
  // The tick reads the record; whatever input is still on its way, and a pointer moved without
  // an event, reach the hooks first.
  platform::CatchUpInput();
  ReleaseCapturedInput();
  RunEmulationTick(*inputStatus_, emulation_, channel_, pointer_, *this);
  WatchHooks();
}

void TfrmMain::sbnExitClick(ui::Component*) {
  ui::Application::Instance()->Terminate();
}

}  // namespace stickvane
