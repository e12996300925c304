#pragma once
// The stick from the mouse's own motion, for games that take the pointer (they hide it, confine
// it and put it back after every move, so its position never changes). The mouse's X and Y
// sources are then a position of the program's own, moved by the device's counts and kept
// inside the primary screen in the pixels the pointer would have: the mapping means what it
// meant. It stays where the motion left it, or springs back to the centre.
#include <array>
#include <cstdint>

#include "emulation/joystick_report.h"
#include "emulation/response_shaping.h"

namespace stickvane {

enum class StickMode { Pointer, Hold, Spring };

struct StickFeel {
  StickMode mode = StickMode::Pointer;
  double returnHalfLifeMs = 500.0;  // spring: the time the distance to the centre halves in
  double gain = 1.0;                // pixels a count
  double smoothingMs = 0.0;         // 0: none
  bool operator==(const StickFeel&) const = default;

  // The stick follows the mouse's own motion rather than the pointer.
  bool FollowsMotion() const { return mode != StickMode::Pointer; }
};

// The relative motion the input path took since the last tick, in device counts before the
// desktop's acceleration, and the real time since that tick.
struct MotionInput {
  double dx = 0.0;
  double dy = 0.0;
  double elapsedMs = 0.0;
};

class MotionStick {
 public:
  // The motion, then the re-centring keys (the centre at once), then the spring for the real
  // time that passed. Nothing until the screen's size is known; placed in its middle then.
  void Update(const StickFeel& feel, const MotionInput& motion, int screenWidth, int screenHeight,
              bool centreX, bool centreY);
  // The position as the hook library normalises the pointer's: pixel / size.
  double NormX() const;
  double NormY() const;
  double X() const { return x_; }
  double Y() const { return y_; }

 private:
  double x_ = 0.0;
  double y_ = 0.0;
  int width_ = 0;
  int height_ = 0;
};

// Each centred axis follows its computed value as y += (x - y) * (1 - exp(-dt / tau)), with the
// real time between two reports, so jitter of a high-resolution mouse is smoothed out the same
// at any report rate. The first report after a start or a pause is taken as it is.
class AxisSmoothing {
 public:
  void Apply(double smoothingMs, double elapsedMs, JoystickReport& report);
  void Forget() { primed_ = false; }

 private:
  std::array<double, kShapedAxisCount> values_{};
  bool primed_ = false;
};

}  // namespace stickvane
