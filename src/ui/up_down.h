#pragma once
// A spinner: a position kept within Min..Max, stepped by its arrows without wrapping round.
// With an associated edit it writes its position into the edit's text (which raises the edit's
// OnChange when the text changes), and follows the edit: text that is a whole number within
// the range becomes its position; any other text leaves the position as it was.
#include <string>

#include "ui/control.h"

namespace stickvane::ui {

class Edit;

class UpDown : public Control {
 public:
  explicit UpDown(std::string name) : Control(std::move(name)) {}
  ~UpDown() override;

  int Min() const { return min_; }
  int Max() const { return max_; }
  // Throws std::invalid_argument when min > max; moves the position into the new range.
  void SetRange(int min, int max);
  void SetMin(int min) { SetRange(min, max_); }
  void SetMax(int max) { SetRange(min_, max); }

  int Position() const { return position_; }
  // Limited to the range; the associated edit then shows the position.
  void SetPosition(int position);

  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }

  // Positions shown in the associated edit with this many decimals (0 or 1): position 15 with
  // one decimal is "1.5", and the edit's "1.5" is position 15.
  int Decimals() const { return decimals_; }
  // A position as the associated edit shows it: "15", or "1.5" with one decimal.
  std::string PositionText(int position) const;
  void SetDecimals(int decimals);
  // Off: a number outside the range typed into the associated edit leaves the position as it
  // was (the main window's percent edits). On: it is limited to the range, and the edit shows
  // the limit at once, so what the edit shows is what the spinner keeps. A whole number below
  // the range that more digits can still bring into it ("2" on the way to "200" where the range
  // starts at 50) is left to the typist until SettleText.
  bool LimitsText() const { return limitsText_; }
  void SetLimitsText(bool limits) { limitsText_ = limits; }
  // With LimitsText on: the edit's number, whatever is still being typed, limited to the range
  // and shown; for the moment the values are taken (a dialog's OK).
  void SettleText();

  Edit* Associate() const { return associate_; }
  // Writes the position into the edit at once; nullptr detaches.
  void SetAssociate(Edit* edit);

  // Raised when the position changes, by program code, the arrows or the associated edit.
  NotifyEvent OnChange;

  void UserClickUp() { Step(increment_); }
  void UserClickDown() { Step(-static_cast<long long>(increment_)); }

 private:
  friend class Edit;
  void FollowText(const std::string& text, bool settling = false);
  bool CanStillReachRange(int value) const;
  void WriteAssociate();
  void Step(long long delta);

  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
  int decimals_ = 0;
  bool limitsText_ = false;
  Edit* associate_ = nullptr;
};

}  // namespace stickvane::ui
