#pragma once
// A flat push button. Tag tells shared handlers their senders apart; Spacing is an integer the
// program may keep in the button (it draws no glyph, so the spacing has no visible effect).
#include <string>
#include <string_view>

#include "ui/captioned_control.h"

namespace stickvane::ui {

// The letter after the first single "&" of a caption, in lower case; '\0' when there is none.
// "&&" stands for a literal "&".
char AcceleratorOf(std::string_view caption);

class SpeedButton : public CaptionedControl {
 public:
  explicit SpeedButton(std::string name) : CaptionedControl(std::move(name)) {}

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing) { spacing_ = spacing; }

  NotifyEvent OnClick;
  // Runs OnClick as if clicked, whatever the button's state.
  void Click() {
    if (OnClick) OnClick(this);
  }
  // A click by the user; a hidden or disabled button takes none.
  void UserClick() {
    if (Visible() && Enabled()) Click();
  }

 private:
  int tag_ = 0;
  int spacing_ = 0;  // the native default of 4 would read as a key code here
};

}  // namespace stickvane::ui
