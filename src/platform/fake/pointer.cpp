#include <cmath>

#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_state.h"
#include "platform/pointer.h"

namespace stickvane::platform {

void SystemPointer::MoveAbsolute(const AbsoluteMove& move) {
  const fake::State& s = fake::TheState();
  fake::Record("move " + std::to_string(move.dx) + " " + std::to_string(move.dy));
  // Windows maps 0..65535 onto the primary screen's pixels.
  const auto toPixels = [](std::int32_t absolute, int size) {
    return static_cast<std::int32_t>(std::floor(static_cast<double>(absolute) * size / 65536.0));
  };
  fake::MovePointer(toPixels(move.dx, s.screenWidth), toPixels(move.dy, s.screenHeight));
}

}  // namespace stickvane::platform

// The host program's screen metrics, which the hook library calls on every pointer move.
extern "C" int GetSystemMetrics(int index) {
  const auto& s = stickvane::platform::fake::TheState();
  if (index == stickvane::win::SM_CXSCREEN) return s.screenWidth;
  if (index == stickvane::win::SM_CYSCREEN) return s.screenHeight;
  return 0;
}
