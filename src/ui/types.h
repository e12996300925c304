#pragma once
// Plain values shared by the controls and their native peers.
#include <string>

namespace stickvane::ui {

// A control's place relative to its parent; for a form, its frame's place on the screen and the
// size of its client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// Symbolic colours: a backend maps the system ones to the user's colour scheme.
enum class Color { BtnFace, Window, Highlight, Black, White };
inline constexpr Color clBtnFace = Color::BtnFace;
inline constexpr Color clWindow = Color::Window;
inline constexpr Color clHighlight = Color::Highlight;
inline constexpr Color clBlack = Color::Black;
inline constexpr Color clWhite = Color::White;

struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;  // points
  bool operator==(const Font&) const = default;
};

// Where a control sits inside its parent's alignment area; None keeps its own bounds.
enum class Align { None, Top, Bottom, Left, Right, Client };

enum class BevelCut { None, Lowered, Raised };

enum class ScrollBars { None, Horizontal, Vertical, Both };

enum class TextAlignment { Left, Center, Right };

}  // namespace stickvane::ui
