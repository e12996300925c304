#include "ui/memo.h"

namespace stickvane::ui {

void Memo::ClearLines() {
  lines_.clear();
  if (Peer()) Peer()->SetLines(lines_);
}

void Memo::AddLine(std::string line) {
  lines_.push_back(std::move(line));
  if (Peer()) Peer()->SetLines(lines_);
}

void Memo::SetScrollBars(ui::ScrollBars scrollBars) {
  if (scrollBars_ == scrollBars) return;
  scrollBars_ = scrollBars;
  if (Peer()) Peer()->StyleChanged();
}

void Memo::SetStyle(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  if (Peer()) Peer()->StyleChanged();
}

}  // namespace stickvane::ui
