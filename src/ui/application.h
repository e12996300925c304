#pragma once
// The one application object: message loop, termination, nested message processing and the
// application-wide tool-tip timings. Exactly one exists at a time; forms find it through
// Instance().
#include <exception>
#include <string>

namespace stickvane::ui {

class Form;

struct HintTimings {
  int pauseMs = 500;       // pointer rest before a tool tip shows
  int hidePauseMs = 2500;  // how long it stays
  bool showShortcuts = false;
  bool operator==(const HintTimings&) const = default;
};

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Instance();

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  const HintTimings& Hints() const { return hints_; }
  void SetHintPause(int ms);
  void SetHintHidePause(int ms);
  void SetHintShortCuts(bool shown);

  // Closing the main form ends the program; Run shows it.
  Form* MainForm() const { return mainForm_; }
  void SetMainForm(Form* form) { mainForm_ = form; }

  // Shows the main form and handles messages until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // For handlers that must let the program run while they go on: handles every waiting message
  // (timer ticks included) and returns.
  void ProcessMessages();
  // Blocks until a message arrives and handles it.
  void WaitMessage();

  // Alt with a letter, as the backend received it for the main form.
  bool UserPressAccelerator(char letter);

  // The toolkit's standard box for an error that escaped to the top.
  void ShowException(const std::exception& error);

 private:
  void ApplyHints();

  std::string title_;
  HintTimings hints_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
};

}  // namespace stickvane::ui
