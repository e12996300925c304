#include "emulation/condition_states.h"

#include <cstddef>

namespace stickvane {

void PrepareShifts(const InputStatus& status, ConditionStates& conditions, SourceValues& sources) {
  conditions[0] = 1.0;
  for (std::size_t m = 0; m < kConditionKeys.size(); ++m) {
    const bool down = IsKeyDown(status, kConditionKeys[m]);
    conditions[2 * m + 1] = down ? 0.0 : 1.0;
    conditions[2 * m + 2] = down ? 1.0 : 0.0;
  }
  sources[0] = status.NormX;
  sources[1] = status.NormY;
  sources[2] = status.NormWheel;
}

}  // namespace stickvane
