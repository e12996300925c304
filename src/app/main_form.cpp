#include "app/main_form.h"

#include <string>

#include "app/response_form.h"
#include "app/window_texts.h"
#include "platform/input_hooks.h"
#include "platform/input_notice.h"
#include "platform/joystick_device.h"
#include "platform/key_state.h"
#include "platform/mouse_motion.h"
#include "platform/running_programs.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace stickvane {

namespace {
constexpr int kTimerIntervalMs = 50;
// A game with a profile is noticed within this, and its end too; well inside two seconds.
constexpr int kProfileLookMs = 1000;
// A mouse hook that has recorded nothing this long while the pointer moves is taken as gone.
constexpr int kHookSilenceMs = 1000;
}  // namespace

TfrmMain::TfrmMain() : TfrmMain(LayoutOnly{}) {
  timer_.SetOnTimer([this](ui::Component* sender) { TimerTimer(sender); });
  // One-shot: started for a report that waits for its time.
  reportTimer_.SetEnabled(false);
  reportTimer_.SetPrecise(true);
  reportTimer_.SetOnTimer([this](ui::Component*) {
    // Input may have come since it was started.
    CatchUpBetweenTicks();
    SendInputReport();
  });
  FormCreate();
}

TfrmMain::TfrmMain(LayoutOnly)
    : ui::Form("frmMain"),
      hookWatchdog_(kHookSilenceMs / kTimerIntervalMs),
      joystickDevice_(platform::CreateVirtualJoystick()),
      channel_(*joystickDevice_, [](std::string_view text) { ShowWarning(text); }) {
  BuildWindow();
  timer_.SetEnabled(false);
  timer_.SetInterval(kTimerIntervalMs);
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
  switch (hooks_.Begin(libraryName)) {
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
  channel_.Open();
  channel_.FillHeader();
  InitialiseFootnotes();
  sbnConfigDefaultClick(nullptr);
  sbnConfigApplyClick(nullptr);
  timer_.SetEnabled(true);
  if (const auto folder = platform::ProfilesFolder(); !folder.empty()) {
    profiles_ = std::make_unique<ProfileWatch>(folder);
    profileTimer_.SetInterval(kProfileLookMs);
    profileTimer_.SetOnTimer([this](ui::Component*) { WatchProfiles(); });
  }
}

void TfrmMain::FormDestroy() {
  SetReportInterval(kReportIntervalMax);
  timer_.SetEnabled(false);
  profileTimer_.SetEnabled(false);
  if (emulation_.stick.mode != StickMode::Pointer) platform::CollectMouseMotion(false);
  hooks_.End();
}

void TfrmMain::StopStartup(const std::string& warning) {
  ShowWarning(warning);
  startupFailed_ = true;
  ui::Application::Instance()->Terminate();
}

void TfrmMain::TimerTimer(ui::Component*) {
  // The tick reads the record; whatever input is still on its way, and a pointer moved without
  // an event, reach the hooks first.
  platform::CatchUpInput();
  ReleaseCapturedInput();
  TakeMotion();
  emulation_.buttonTaps.Take(platform::PressCount);
  emulation_.centringTaps.Take(platform::PressCount);
  RunEmulationTick(*hooks_.Status(), emulation_, channel_, pointer_, *this,
                   platform::PressCount(emulation_.pause.key));
  // The tick's report counts as the last one.
  lastReportMs_ = ui::Timer::ClockMs();
  inputReported_ = *hooks_.Status();
  WatchHooks();
}

void TfrmMain::sbnExitClick(ui::Component*) {
  ui::Application::Instance()->Terminate();
}

}  // namespace stickvane
