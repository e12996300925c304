#include "app/layout_labels.h"

namespace stickvane {

namespace {
constexpr int kLabelHeight = 13;
constexpr int kCharacterWidth = 6;
}  // namespace

ui::Label& AddLabel(ui::Control& parent, std::string name, int left, int top, std::string caption) {
  auto& label = parent.Add<ui::Label>(std::move(name));
  label.SetBounds(left, top, static_cast<int>(caption.size()) * kCharacterWidth, kLabelHeight);
  label.SetCaption(std::move(caption));
  return label;
}

}  // namespace stickvane
