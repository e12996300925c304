#include "ui/up_down.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "ui/edit.h"

namespace stickvane::ui {

UpDown::~UpDown() {
  if (associate_ != nullptr) associate_->spinner_ = nullptr;
}

void UpDown::SetRange(int min, int max) {
  if (min > max) throw std::invalid_argument("UpDown::SetRange: min above max in " + Name());
  min_ = min;
  max_ = max;
  if (Peer()) Peer()->SetRange(min_, max_);
  SetPosition(position_);
}

void UpDown::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position_ != position) {
    position_ = position;
    if (Peer()) Peer()->SetPosition(position_);
    WriteAssociate();
    if (OnChange) OnChange(this);
    return;
  }
  WriteAssociate();
}

void UpDown::Step(long long delta) {
  SetPosition(static_cast<int>(std::clamp<long long>(position_ + delta, min_, max_)));
}

void UpDown::SetAssociate(Edit* edit) {
  if (associate_ == edit) return;
  if (associate_ != nullptr) associate_->spinner_ = nullptr;
  if (edit != nullptr && edit->spinner_ != nullptr) edit->spinner_->associate_ = nullptr;
  associate_ = edit;
  if (associate_ != nullptr) associate_->spinner_ = this;
  WriteAssociate();
}

void UpDown::WriteAssociate() {
  // Edit::SetText raises OnChange only when the text differs, so an unchanged position writes
  // nothing visible; a position kept while the edit held other text is shown again.
  if (associate_ != nullptr) associate_->SetText(std::to_string(position_));
}

void UpDown::FollowText(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last) return;
  if (value < min_ || value > max_ || value == position_) return;
  position_ = value;
  if (Peer()) Peer()->SetPosition(position_);
  if (OnChange) OnChange(this);
}

}  // namespace stickvane::ui
