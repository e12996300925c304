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

void Application::HoldUserInput() {
  inputHeld_ = true;
  ++holdCount_;
}

void Application::ReleaseUserInput() {
  const unsigned hold = holdCount_;
  backend::AfterSentInput([hold] {
    Application* application = Instance();
    if (application != nullptr && application->holdCount_ == hold) application->inputHeld_ = false;
  });
}

bool Application::SwallowsUserInput(UserInput input, long id) {
  switch (input) {
    case UserInput::Press:
      // A key repeats while held down: it stays swallowed as long as its first press was.
      if (!inputHeld_ && !heldDown_.contains(id)) return false;
      heldDown_.insert(id);
      return true;
    case UserInput::Release:
      return heldDown_.erase(id) != 0 || inputHeld_;
    case UserInput::Other:
      return inputHeld_;
  }
  return false;
}

void Application::ShowException(const std::exception& error) {
  ShowMessageBox(error.what(), title_, MessageIcon::Error);
}

}  // namespace stickvane::ui
