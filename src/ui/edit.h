#pragma once
// A single-line edit. Any change of its text, by program code or by the user, raises OnChange;
// setting the same text again raises nothing. Every typed character passes OnKeyPress first,
// which may replace it or drop it ('\0'); Backspace arrives there as character 8 like any other.
#include <string>

#include "ui/control.h"

namespace stickvane::ui {

class UpDown;

class Edit : public Control {
 public:
  explicit Edit(std::string name) : Control(std::move(name), clWindow) { SetTabStop(true); }
  ~Edit() override;

  const std::string& Text() const { return text_; }
  // Puts the caret at the end of the new text.
  void SetText(std::string text);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  // Limited to the text.
  void SetSelection(int start, int length);
  void SelectAll() { SetSelection(0, static_cast<int>(text_.size())); }

  NotifyEvent OnChange;
  KeyPressEvent OnKeyPress;

  // The spinner attached to this edit (see UpDown::SetAssociate); nullptr when none.
  UpDown* Spinner() const { return spinner_; }

  // The user typed a character: it passes OnKeyPress, then Backspace deletes the selection or
  // the character before the caret, Ctrl+A (character 1) selects the whole text, other control
  // characters do nothing, and a printable character replaces the selection or goes in at the
  // caret.
  void UserType(char key);
  void UserTypeText(const std::string& keys) {
    for (char key : keys) UserType(key);
  }
  // The Delete key produces no character: it deletes the selection or the character after the
  // caret without passing OnKeyPress.
  void UserPressDelete();
  // The up and down arrow keys step the attached spinner.
  void UserPressArrowUp();
  void UserPressArrowDown();

  // For native peers whose widget edits the text itself: run OnKeyPress on a typed character
  // and return what the widget should insert ('\0': nothing).
  char FilterKey(char key);
  // For native peers: the widget's text and caret after the user changed them.
  void UserChangeText(std::string text, int caret);

 private:
  friend class UpDown;
  void ChangeText(std::string text, int caret, bool fromPeer);
  void ReplaceSelection(const std::string& with);

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  UpDown* spinner_ = nullptr;
};

}  // namespace stickvane::ui
