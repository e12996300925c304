#include "platform/mouse_motion.h"

#include <utility>

#include "platform/fake/fake_state.h"

namespace stickvane::platform {

void CollectMouseMotion(bool on) {
  fake::State& s = fake::TheState();
  s.collectingMotion = on;
  s.motionX = 0.0;
  s.motionY = 0.0;
}

MotionCounts TakeMouseMotion() {
  fake::State& s = fake::TheState();
  return {std::exchange(s.motionX, 0.0), std::exchange(s.motionY, 0.0)};
}

}  // namespace stickvane::platform
