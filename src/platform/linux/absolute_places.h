#pragma once
// Devices whose valuators say where they are (a pen tablet, a virtual machine's tablet, a touch
// screen) rather than how far they moved: the stick modes that follow the mouse's motion take
// the difference between a device's successive places, in screen pixels. A device's first place,
// and its first after the program put the pointer somewhere, is where it starts: no motion.
#include <optional>
#include <unordered_map>

#include "platform/mouse_motion.h"

namespace stickvane::platform {

struct ValuatorRange {
  double min = 0.0;
  double max = 0.0;
};

class AbsolutePlaces {
 public:
  // `x`, `y`: the valuators an event carries (an event may leave one out: it kept its value),
  // in the device's own units over `xRange`, `yRange`, which span `width` x `height` pixels.
  MotionCounts Take(int device, std::optional<double> x, std::optional<double> y,
                    ValuatorRange xRange, ValuatorRange yRange, int width, int height);
  void Forget() { places_.clear(); }

 private:
  struct Place {
    std::optional<double> x;  // in pixels; none until the device has said
    std::optional<double> y;
  };
  std::unordered_map<int, Place> places_;
};

}  // namespace stickvane::platform
