#pragma once
#include <string>

#include "ui/captioned_control.h"

namespace stickvane::ui {

class GroupBox : public CaptionedControl {
 public:
  explicit GroupBox(std::string name) : CaptionedControl(std::move(name)) {}
};

}  // namespace stickvane::ui
