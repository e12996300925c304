#pragma once
// One page of a page control; only the active page is visible.
#include <string>

#include "ui/captioned_control.h"

namespace stickvane::ui {

class TabSheet : public CaptionedControl {
 public:
  explicit TabSheet(std::string name) : CaptionedControl(std::move(name)) {}
};

}  // namespace stickvane::ui
