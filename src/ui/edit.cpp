#include "ui/edit.h"

#include <algorithm>

#include "ui/up_down.h"

namespace stickvane::ui {

namespace {
constexpr char kBackspace = 8;
constexpr char kSelectAll = 1;
}  // namespace

Edit::~Edit() {
  if (spinner_ != nullptr) spinner_->associate_ = nullptr;
}

void Edit::SetText(std::string text) {
  const int caret = static_cast<int>(text.size());
  ChangeText(std::move(text), caret, false);
}

void Edit::SetSelection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
  if (Peer()) Peer()->SetSelection(selStart_, selLength_);
}

void Edit::ChangeText(std::string text, int caret, bool fromPeer) {
  const bool changed = text != text_;
  text_ = std::move(text);
  selStart_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  selLength_ = 0;
  if (!fromPeer && Peer()) {
    if (changed) Peer()->SetText(text_);
    Peer()->SetSelection(selStart_, selLength_);
  }
  if (!changed) return;
  // The spinner follows first, so a change handler reading its position sees the new number.
  if (spinner_ != nullptr) spinner_->FollowText(text_);
  if (OnChange) OnChange(this);
}

char Edit::FilterKey(char key) {
  if (OnKeyPress) OnKeyPress(this, key);
  return key;
}

void Edit::UserChangeText(std::string text, int caret) {
  ChangeText(std::move(text), caret, true);
}

void Edit::ReplaceSelection(const std::string& with) {
  std::string text = text_;
  text.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), with);
  ChangeText(std::move(text), selStart_ + static_cast<int>(with.size()), false);
}

void Edit::UserType(char key) {
  key = FilterKey(key);
  if (key == '\0') return;
  if (key == kBackspace) {
    if (selLength_ == 0) {
      if (selStart_ == 0) return;
      selStart_ -= 1;
      selLength_ = 1;
    }
    ReplaceSelection("");
    return;
  }
  // Ctrl+A, as the native edits take it: the whole text selected.
  if (key == kSelectAll) {
    SelectAll();
    return;
  }
  if (static_cast<unsigned char>(key) < 32 || key == 127) return;
  ReplaceSelection(std::string(1, key));
}

void Edit::UserPressDelete() {
  if (selLength_ == 0) {
    if (selStart_ >= static_cast<int>(text_.size())) return;
    selLength_ = 1;
  }
  ReplaceSelection("");
}

void Edit::UserPressArrowUp() {
  if (spinner_ != nullptr) spinner_->UserClickUp();
}

void Edit::UserPressArrowDown() {
  if (spinner_ != nullptr) spinner_->UserClickDown();
}

}  // namespace stickvane::ui
