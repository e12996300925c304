#pragma once
#include <string>

#include "ui/captioned_control.h"

namespace stickvane::ui {

class Label : public CaptionedControl {
 public:
  explicit Label(std::string name) : CaptionedControl(std::move(name)) {}

  // On, the native peer fits the label's size to its caption; off, the bounds stay as set.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) {
    if (autoSize_ == autoSize) return;
    autoSize_ = autoSize;
    if (Peer()) Peer()->StyleChanged();
  }

  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    if (Peer()) Peer()->StyleChanged();
  }

 private:
  bool autoSize_ = true;
  TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace stickvane::ui
