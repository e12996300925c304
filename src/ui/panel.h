#pragma once
// A coloured area with an inner and an outer bevel. Aligned children share what the bevels
// leave free.
#include <string>

#include "ui/captioned_control.h"

namespace stickvane::ui {

class Panel : public CaptionedControl {
 public:
  explicit Panel(std::string name) : CaptionedControl(std::move(name)) {}

  BevelCut BevelInner() const { return inner_; }
  BevelCut BevelOuter() const { return outer_; }
  void SetBevelInner(BevelCut inner) { SetBevels(inner, outer_); }
  void SetBevelOuter(BevelCut outer) { SetBevels(inner_, outer); }
  static constexpr int kBevelWidth = 1;

 protected:
  Rect AlignArea() const override;

 private:
  void SetBevels(BevelCut inner, BevelCut outer);

  BevelCut inner_ = BevelCut::None;
  BevelCut outer_ = BevelCut::Raised;
};

}  // namespace stickvane::ui
