#include "platform/mouse_motion.h"

#include <utility>

#include "platform/linux/motion_collector.h"

namespace stickvane::platform {

namespace {

// Both sources run on the user-interface thread, as the ticks do.
bool gCollecting = false;
MotionCounts gCollected;

}  // namespace

void CollectMouseMotion(bool on) {
  gCollecting = on;
  gCollected = {};
}

MotionCounts TakeMouseMotion() {
  return std::exchange(gCollected, MotionCounts{});
}

bool CollectingMouseMotion() {
  return gCollecting;
}

void AddMouseMotion(double dx, double dy) {
  if (!gCollecting) return;
  gCollected.dx += dx;
  gCollected.dy += dy;
}

}  // namespace stickvane::platform
