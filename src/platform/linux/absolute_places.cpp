#include "platform/linux/absolute_places.h"

#include <cmath>

namespace stickvane::platform {

namespace {

// A value of the range in pixels; nothing for a range that spans nothing or a value that is no
// number.
std::optional<double> Pixels(std::optional<double> value, ValuatorRange range, int size) {
  if (!value || !std::isfinite(*value) || !(range.max > range.min) || size <= 0) return {};
  return (*value - range.min) / (range.max - range.min) * size;
}

// The way from the last place on one axis; the new place is kept.
double Step(std::optional<double>& last, std::optional<double> now) {
  if (!now) return 0.0;
  const double step = last ? *now - *last : 0.0;
  last = now;
  return step;
}

}  // namespace

MotionCounts AbsolutePlaces::Take(int device, std::optional<double> x, std::optional<double> y,
                                  ValuatorRange xRange, ValuatorRange yRange, int width,
                                  int height) {
  Place& place = places_[device];
  const double dx = Step(place.x, Pixels(x, xRange, width));
  const double dy = Step(place.y, Pixels(y, yRange, height));
  return {dx, dy};
}

}  // namespace stickvane::platform
