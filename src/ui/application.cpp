#include "ui/application.h"

#include <stdexcept>

#include "ui/backend.h"
#include "ui/form.h"
#include "ui/message_box.h"

namespace stickvane::ui {

namespace {
Application* gApplication = nullptr;
}

Application::Application() {
  if (gApplication != nullptr) throw std::logic_error("a second Application object");
  backend::Initialise();
  gApplication = this;
}

Application::~Application() {
  gApplication = nullptr;
  backend::Shutdown();
}

Application* Application::Instance() {
  return gApplication;
}

void Application::SetHintPause(int ms) {
  hints_.pauseMs = ms;
  ApplyHints();
}

void Application::SetHintHidePause(int ms) {
  hints_.hidePauseMs = ms;
  ApplyHints();
}

void Application::SetHintShortCuts(bool shown) {
  hints_.showShortcuts = shown;
  ApplyHints();
}

void Application::ApplyHints() {
  backend::ApplyHintTimings(hints_);
}

void Application::Run() {
  if (mainForm_ != nullptr && !terminated_) mainForm_->Show();
  if (!terminated_) backend::RunMessageLoop(*this);
}

void Application::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  backend::QuitMessageLoop();
}

void Application::ProcessMessages() {
  backend::ProcessMessages();
}

void Application::WaitMessage() {
  backend::WaitMessage();
}

bool Application::UserPressAccelerator(char letter) {
  return mainForm_ != nullptr && mainForm_->UserPressAccelerator(letter);
}

void Application::HoldUserInput(std::function<std::int32_t()> heardSoFar) {
  phase_ = HoldPhase::Capturing;
  heldCode_ = 0;
  pressTakenWhileCapturing_ = 0;
  heldPressTaken_ = false;
  heardSoFar_ = std::move(heardSoFar);
  ++holdCount_;
}

void Application::HoldInputOf(std::int32_t code) {
  // Only a capture still waiting turns into a hold: one whose input has come and gone (its
  // release already seen) holds nothing more.
  if (phase_ != HoldPhase::Capturing) return;
  phase_ = HoldPhase::Holding;
  heldCode_ = code;
  heldPressTaken_ = pressTakenWhileCapturing_ == code;
  heardSoFar_ = nullptr;
  if (heldPressTaken_) return;
  // Where the press may go to a window that closed in the meantime, it is taken as handled
  // once everything sent before it has been: a later press of a button is then a new click.
  const unsigned hold = holdCount_;
  backend::AfterSentPress([hold] {
    Application* application = Instance();
    if (application != nullptr && application->holdCount_ == hold) {
      application->heldPressTaken_ = true;
    }
  });
}

void Application::EndHold() {
  phase_ = HoldPhase::None;
  heldCode_ = 0;
  pressTakenWhileCapturing_ = 0;
  heldPressTaken_ = false;
  heardSoFar_ = nullptr;
  ++holdCount_;
}

void Application::ReleaseUserInput() {
  const unsigned hold = holdCount_;
  backend::AfterSentInput([hold] {
    Application* application = Instance();
    if (application != nullptr && application->holdCount_ == hold) application->EndHold();
  });
}

void Application::SetKeyCodeOf(std::function<std::int32_t(long nativeKey)> codeOf) {
  keyCodeOf_ = std::move(codeOf);
}

bool Application::SwallowsKey(UserInput input, long nativeKey) {
  if (phase_ == HoldPhase::None) return false;
  const std::int32_t code =
      keyCodeOf_ ? keyCodeOf_(nativeKey) : static_cast<std::int32_t>(nativeKey);
  return Swallows(input, code, false);
}

bool Application::SwallowsButton(UserInput input, std::int32_t code) {
  if (phase_ == HoldPhase::None) return false;
  return Swallows(input, code, true);
}

bool Application::Swallows(UserInput input, std::int32_t code, bool button) {
  if (phase_ == HoldPhase::Capturing) {
    // The hooks may already know what ended the capture; then only that is the capture's.
    const std::int32_t heard = heardSoFar_ ? heardSoFar_() : 0;
    if (heard == 0) {
      if (input != UserInput::Release) pressTakenWhileCapturing_ = code;
      return true;
    }
    HoldInputOf(heard);
  }
  if (code != heldCode_) return false;
  if (input == UserInput::Release) {
    EndHold();
    return true;
  }
  // A repeat, or the press that ended the capture arriving late (the hooks may hear of input
  // before the window does).
  if (input == UserInput::Repeat || !heldPressTaken_) {
    heldPressTaken_ = true;
    return true;
  }
  // A button does not repeat: pressed again, its release went to another window, and this is
  // the user's next click. A key pressed again is a repeat.
  if (button) {
    EndHold();
    return false;
  }
  return true;
}

void Application::ShowException(const std::exception& error) {
  ShowMessageBox(error.what(), title_, MessageIcon::Error);
}

}  // namespace stickvane::ui
