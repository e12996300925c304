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

void Application::ShowException(const std::exception& error) {
  ShowMessageBox(error.what(), title_, MessageIcon::Error);
}

}  // namespace stickvane::ui
