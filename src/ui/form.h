#pragma once
// A top-level window. Its bounds are its frame's place on the screen and its client area's size.
#include <string>

#include "ui/captioned_control.h"

namespace stickvane::ui {

enum class FormBorder {
  Dialog,  // fixed dialog frame: title bar with a close box, not resizable, no min/max boxes
  None,    // no frame and no title bar
};

enum class FormPosition {
  Designed,  // where Left and Top put it
  // Centred over the application's main form the first time it is shown; after that it keeps
  // its place on the screen, wherever the main form has moved since.
  MainFormCenter,
};

class Form : public CaptionedControl {
 public:
  explicit Form(std::string name);

  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

  // The whole window, frame and title bar included, as the window system places it; without a
  // native window, the frame's corner and the client size.
  Rect FrameBounds() const;

  FormBorder Border() const { return border_; }
  void SetBorder(FormBorder border);
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool stayOnTop);
  FormPosition Position() const { return position_; }
  void SetPosition(FormPosition position) { position_ = position; }

  const ui::Font& Font() const { return font_; }
  void SetFont(ui::Font font);

  // Whether the controls' hints are shown as tool tips.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint);

  // Not modal: other windows stay usable.
  void Show();
  void Hide() { SetVisible(false); }

  // Shows the form over `owner`, which takes no input meanwhile, and pumps messages until the
  // form is closed; true when it was closed with CloseAccepted() and the program goes on.
  bool ShowModal(Form& owner);

  // Runs OnClose; then the main form ends the program, any other form is hidden.
  void Close();
  // Close, as the dialog's OK button does: ShowModal gives true.
  void CloseAccepted();
  NotifyEvent OnClose;

  // The close box in the title bar.
  void UserClose() { Close(); }
  // Esc: any window but the main one closes, as a dialog is cancelled; the main window stays.
  void UserCancel();
  // Alt with a letter: clicks the first showing, enabled speed button whose caption marks that
  // letter with "&". False when no button has it.
  bool UserPressAccelerator(char letter);

 private:
  FormBorder border_ = FormBorder::Dialog;
  bool stayOnTop_ = false;
  FormPosition position_ = FormPosition::Designed;
  bool placed_ = false;
  ui::Font font_;
  bool showHint_ = false;
  // While shown modally: the form disabled meanwhile, and whether the form was accepted.
  Form* modalOwner_ = nullptr;
  bool accepted_ = false;
};

}  // namespace stickvane::ui
