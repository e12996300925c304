#pragma once
// A drawn frame or line with no behaviour.
#include <string>

#include "ui/control.h"

namespace stickvane::ui {

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
enum class BevelStyle { Lowered, Raised };

class Bevel : public Control {
 public:
  explicit Bevel(std::string name) : Control(std::move(name)) {}

  BevelShape Shape() const { return shape_; }
  void SetShape(BevelShape shape) {
    if (shape_ == shape) return;
    shape_ = shape;
    if (Peer()) Peer()->StyleChanged();
  }
  BevelStyle Style() const { return style_; }
  void SetStyle(BevelStyle style) {
    if (style_ == style) return;
    style_ = style;
    if (Peer()) Peer()->StyleChanged();
  }

 private:
  BevelShape shape_ = BevelShape::Box;
  BevelStyle style_ = BevelStyle::Lowered;
};

}  // namespace stickvane::ui
