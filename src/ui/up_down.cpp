#include "ui/up_down.h"

#include <algorithm>
#include <charconv>
#include <optional>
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

void UpDown::SetDecimals(int decimals) {
  decimals_ = std::clamp(decimals, 0, 1);
  WriteAssociate();
}

namespace {

// "12" or, with one decimal, "1.2" as the position 12; nothing for other text, or a number too
// large for an int (then `tooLarge`).
std::optional<int> ParsePosition(const std::string& text, int decimals, bool& tooLarge) {
  std::string digits = text;
  if (decimals == 1) {
    const auto point = digits.find('.');
    if (point == std::string::npos) {
      digits += '0';
    } else if (point + 2 == digits.size()) {
      digits.erase(point, 1);
    } else {
      return std::nullopt;
    }
  }
  const char* first = digits.data();
  const char* last = first + digits.size();
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || end != last) return std::nullopt;
  tooLarge = error == std::errc::result_out_of_range;
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::string UpDown::PositionText(int position) const {
  if (decimals_ == 0) return std::to_string(position);
  const int whole = position / 10;
  const int tenths = position % 10 < 0 ? -(position % 10) : position % 10;
  return std::to_string(whole) + "." + std::to_string(tenths);
}

void UpDown::WriteAssociate() {
  // Edit::SetText raises OnChange only when the text differs, so an unchanged position writes
  // nothing visible; a position kept while the edit held other text is shown again.
  if (associate_ != nullptr) associate_->SetText(PositionText(position_));
}

void UpDown::SettleText() {
  if (associate_ == nullptr || !limitsText_) return;
  FollowText(associate_->Text(), true);
  // Text that is no number at all shows the position it left in place.
  WriteAssociate();
}

bool UpDown::CanStillReachRange(int value) const {
  // More digits make value x 10^k plus less than 10^k.
  if (decimals_ != 0 || value < 0) return false;
  for (long long scale = 10; value * scale <= max_; scale *= 10) {
    if (value * scale + scale - 1 >= min_) return true;
  }
  return false;
}

void UpDown::FollowText(const std::string& text, bool settling) {
  bool tooLarge = false;
  const std::optional<int> parsed = ParsePosition(text, decimals_, tooLarge);
  const bool stillTyping = !settling && parsed && *parsed < min_ && CanStillReachRange(*parsed);
  if (limitsText_ && !stillTyping && (tooLarge || (parsed && (*parsed < min_ || *parsed > max_)))) {
    // Digits only reach these edits, so a number too large for an int lies above the range.
    SetPosition(tooLarge ? max_ : *parsed);
    WriteAssociate();
    return;
  }
  if (!parsed) return;
  const int value = *parsed;
  if (value < min_ || value > max_ || value == position_) return;
  position_ = value;
  if (Peer()) Peer()->SetPosition(position_);
  if (OnChange) OnChange(this);
}

}  // namespace stickvane::ui
