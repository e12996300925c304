#pragma once
// A filled figure drawn in its bounds; program code moves and sizes it at run time.
#include <string>

#include "ui/control.h"

namespace stickvane::ui {

enum class ShapeType { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
enum class PenStyle { Solid, Clear };

class Shape : public Control {
 public:
  explicit Shape(std::string name) : Control(std::move(name), clWhite) {}

  ShapeType Type() const { return type_; }
  void SetType(ShapeType type) {
    if (type_ == type) return;
    type_ = type;
    if (Peer()) Peer()->StyleChanged();
  }

  // The fill is the control's colour.
  Color BrushColor() const { return GetColor(); }
  void SetBrushColor(Color color) { SetColor(color); }

  ui::PenStyle PenStyle() const { return pen_; }
  void SetPenStyle(ui::PenStyle pen) {
    if (pen_ == pen) return;
    pen_ = pen;
    if (Peer()) Peer()->StyleChanged();
  }
  Color PenColor() const { return penColor_; }
  void SetPenColor(Color color) {
    if (penColor_ == color) return;
    penColor_ = color;
    if (Peer()) Peer()->StyleChanged();
  }

 private:
  ShapeType type_ = ShapeType::Rectangle;
  ui::PenStyle pen_ = ui::PenStyle::Solid;
  Color penColor_ = clBlack;
};

}  // namespace stickvane::ui
