#include "emulation/stick_motion.h"

#include <algorithm>
#include <cmath>

namespace stickvane {

namespace {

double Clamped(double value, int size) {
  return std::clamp(value, 0.0, static_cast<double>(std::max(size - 1, 0)));
}

}  // namespace

void MotionStick::Update(const StickFeel& feel, const MotionInput& motion, int screenWidth,
                         int screenHeight, bool centreX, bool centreY) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  const double centreOfX = screenWidth / 2;
  const double centreOfY = screenHeight / 2;
  if (width_ == 0 || height_ == 0) {
    x_ = centreOfX;
    y_ = centreOfY;
  }
  width_ = screenWidth;
  height_ = screenHeight;
  x_ = Clamped(x_ + motion.dx * feel.gain, width_);
  y_ = Clamped(y_ + motion.dy * feel.gain, height_);
  if (centreX) x_ = centreOfX;
  if (centreY) y_ = centreOfY;
  if (feel.mode == StickMode::Spring && feel.returnHalfLifeMs > 0.0 && motion.elapsedMs > 0.0) {
    const double kept = std::pow(0.5, motion.elapsedMs / feel.returnHalfLifeMs);
    x_ = centreOfX + (x_ - centreOfX) * kept;
    y_ = centreOfY + (y_ - centreOfY) * kept;
  }
}

// Before the screen's size is known (no mouse event has been recorded yet) the stick is where
// it starts, in the middle, not at an end of its travel.
double MotionStick::NormX() const {
  return width_ > 0 ? x_ / width_ : 0.5;
}

double MotionStick::NormY() const {
  return height_ > 0 ? y_ / height_ : 0.5;
}

void AxisSmoothing::Apply(double smoothingMs, double elapsedMs, JoystickReport& report) {
  if (smoothingMs <= 0.0) {
    primed_ = false;
    return;
  }
  const double follow = primed_ ? 1.0 - std::exp(-std::max(elapsedMs, 0.0) / smoothingMs) : 1.0;
  primed_ = true;
  // The report is packed: its fields are read and written by value.
  for (int n = 0; n < kShapedAxisCount; ++n) {
    const int axis = kShapedAxes[n];
    const double target = report.Analog[axis];
    values_[n] += (target - values_[n]) * follow;
    report.Analog[axis] = static_cast<std::int32_t>(std::clamp(
        std::lround(values_[n]), static_cast<long>(kAxisLowest), static_cast<long>(kAxisHighest)));
  }
}

}  // namespace stickvane
