#pragma once
#include <string>

#include "ui/captioned_control.h"

namespace stickvane::ui {

class GroupBox : public CaptionedControl {
 public:
  explicit GroupBox(std::string name) : CaptionedControl(std::move(name)) {}

  // The band the caption is drawn in, and the frame around the rest.
  static constexpr int kCaptionHeight = 15;
  static constexpr int kFrameWidth = 2;

 protected:
  // Aligned children fill the inside of the frame and leave the caption readable.
  Rect AlignArea() const override {
    return {kFrameWidth, kCaptionHeight, Width() - 2 * kFrameWidth,
            Height() - kCaptionHeight - kFrameWidth};
  }
};

}  // namespace stickvane::ui
