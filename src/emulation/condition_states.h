#pragma once
// The per-tick snapshot the axis sums multiply by: 25 conditions, each exactly 0.0 or 1.0, and
// the three normalised mouse sources.
#include <array>

#include "emulation/mapping_tables.h"
#include "hook/input_status.h"

namespace stickvane {

using ConditionStates = std::array<double, kConditionCount>;
using SourceValues = std::array<double, kSourceCount>;

// Key codes tested by conditions 1..24, a free/pressed pair each (2m + 1 free, 2m + 2 pressed).
inline constexpr std::array<int, 12> kConditionKeys = {
    vk::kLeftButton,  vk::kRightButton,  vk::kMiddleButton, vk::kControl,
    vk::kLeftControl, vk::kRightControl, vk::kAlt,          vk::kLeftAlt,
    vk::kRightAlt,    vk::kShift,        vk::kLeftShift,    vk::kRightShift};

void PrepareShifts(const InputStatus& status, ConditionStates& conditions, SourceValues& sources);

}  // namespace stickvane
