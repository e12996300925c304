#pragma once
// A control showing one caption: forms, labels, group boxes, panels, pages, speed buttons.
#include <string>

#include "ui/control.h"

namespace stickvane::ui {

class CaptionedControl : public Control {
 public:
  using Control::Control;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    if (Peer()) Peer()->SetText(caption_);
  }

 private:
  std::string caption_;
};

}  // namespace stickvane::ui
