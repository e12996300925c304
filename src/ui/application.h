#pragma once
// The one application object: message loop, termination, nested message processing and the
// application-wide tool-tip timings. Exactly one exists at a time; forms find it through
// Instance().
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace stickvane::ui {

class Form;

// Repeat: a key's auto-repeat (a press, or the release toolkits send with it), and a button's
// double-click, which follows its press.
enum class UserInput { Press, Release, Repeat };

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

  // Runs each time the message loop has handled everything that was waiting (input the hooks
  // took included) and is about to wait for more: a burst of input is handled whole before it
  // runs. Nothing: no handler.
  void SetBeforeWait(std::function<void()> handler) { beforeWait_ = std::move(handler); }
  // Called by the backend's loops.
  void BeforeWait() {
    if (beforeWait_) beforeWait_();
  }

  // Alt with a letter, as the backend received it for the main form.
  bool UserPressAccelerator(char letter);

  // A key capture owns the input that ends it: that key's press, its repeats and its release,
  // or that button's press and release. Nothing else is held: every other key, click and wheel
  // turn reaches its window at once, also while the capture waits or holds.
  //
  // The capture begins. Until it knows what ended it, a key or button event that reaches one of
  // our windows is taken for that input; `heardSoFar` says what the hooks have heard since the
  // capture began (0: nothing yet), and may first bring them up to date.
  void HoldUserInput(std::function<std::int32_t()> heardSoFar);
  // The capture ended with this code (the hooks' record's codes): only its events stay held.
  void HoldInputOf(std::int32_t code);
  // The hold ends once the input already on its way to our windows has reached them: a key
  // that ended a capture acts on nothing even when its messages land after the capture. A
  // release of the held input that reaches a window ends it at once.
  void ReleaseUserInput();
  // At once, for a capture that ends without input (the program is closing).
  void EndUserInputHold() { EndHold(); }
  bool UserInputHeld() const { return phase_ != HoldPhase::None; }
  // The code being held once the capture ended; 0 while it waits, or without a hold.
  std::int32_t HeldInput() const { return phase_ == HoldPhase::Holding ? heldCode_ : 0; }
  // How the backend's key ids become the record's codes (Win32 and headless: they are the
  // codes already; Qt: the key's native scan code, which the platform knows).
  void SetKeyCodeOf(std::function<std::int32_t(long nativeKey)> codeOf);
  // Asked by the backend for each key or mouse-button press or release on its way to one of our
  // windows. True: drop it. Buttons come as the record's codes (1 left, 2 right, 4 middle).
  bool SwallowsKey(UserInput input, long nativeKey);
  bool SwallowsButton(UserInput input, std::int32_t code);

  // The toolkit's standard box for an error that escaped to the top.
  void ShowException(const std::exception& error);

 private:
  void ApplyHints();

  std::string title_;
  HintTimings hints_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  enum class HoldPhase { None, Capturing, Holding };
  bool Swallows(UserInput input, std::int32_t code, bool button);
  void EndHold();

  HoldPhase phase_ = HoldPhase::None;
  std::int32_t heldCode_ = 0;
  std::int32_t pressTakenWhileCapturing_ = 0;  // before the hooks had heard anything
  bool heldPressTaken_ = false;                // the held input's press reached a window
  std::function<std::int32_t()> heardSoFar_;
  std::function<std::int32_t(long)> keyCodeOf_;
  std::function<void()> beforeWait_;
  unsigned holdCount_ = 0;  // a release still on its way ends only the hold it was asked for
};

}  // namespace stickvane::ui
