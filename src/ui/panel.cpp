#include "ui/panel.h"

namespace stickvane::ui {

Rect Panel::AlignArea() const {
  const int inset = kBevelWidth * ((inner_ != BevelCut::None) + (outer_ != BevelCut::None));
  return {inset, inset, Width() - 2 * inset, Height() - 2 * inset};
}

void Panel::SetBevels(BevelCut inner, BevelCut outer) {
  if (inner_ == inner && outer_ == outer) return;
  inner_ = inner;
  outer_ = outer;
  if (Peer()) Peer()->SetBevels(inner_, outer_);
  RealignChildren();
}

}  // namespace stickvane::ui
