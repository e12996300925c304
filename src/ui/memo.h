#pragma once
// A multi-line text. Each line is one paragraph, wrapped at the memo's width when WordWrap is on.
#include <string>
#include <vector>

#include "ui/control.h"

namespace stickvane::ui {

class Memo : public Control {
 public:
  explicit Memo(std::string name) : Control(std::move(name), clWindow) { SetTabStop(true); }

  const std::vector<std::string>& Lines() const { return lines_; }
  void ClearLines();
  void AddLine(std::string line);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { SetStyle(readOnly_, readOnly); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap) { SetStyle(wordWrap_, wordWrap); }
  ui::ScrollBars ScrollBars() const { return scrollBars_; }
  void SetScrollBars(ui::ScrollBars scrollBars);

 private:
  void SetStyle(bool& flag, bool value);

  std::vector<std::string> lines_;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  ui::ScrollBars scrollBars_ = ui::ScrollBars::None;
};

}  // namespace stickvane::ui
