#pragma once
// The one application object: message loop, termination, nested message processing and the
// application-wide tool-tip timings. Exactly one exists at a time; forms find it through
// Instance().
#include <exception>
#include <set>
#include <string>

namespace stickvane::ui {

class Form;

enum class UserInput { Press, Release, Other };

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

  // While the user's input is held, the keys, mouse buttons and wheel that reach the program's
  // windows act on none of them: a key capture owns that input. A key or button pressed while
  // held stays held until its release, even after the hold has ended, so a window never sees
  // half of a keystroke or a click.
  void HoldUserInput();
  // The hold ends once the input already on its way to our windows has reached them: a key
  // that ended a capture acts on nothing even when its messages land after the capture.
  void ReleaseUserInput();
  bool UserInputHeld() const { return inputHeld_; }
  // Asked by the backend for each key, mouse-button or wheel event on its way to one of our
  // windows; `id` tells keys and buttons apart in the backend's own terms. True: drop it.
  bool SwallowsUserInput(UserInput input, long id);

  // The toolkit's standard box for an error that escaped to the top.
  void ShowException(const std::exception& error);

 private:
  void ApplyHints();

  std::string title_;
  HintTimings hints_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  bool inputHeld_ = false;
  unsigned holdCount_ = 0;   // a release still on its way ends only the hold it was asked for
  std::set<long> heldDown_;  // pressed while held, not yet released
};

}  // namespace stickvane::ui
