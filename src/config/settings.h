#pragma once
// Every setting the window holds, as plain values: the 24 mapping rows, the wheel step count and
// the 48 key codes. The window's controls are the program's store; this is the form in which
// presets, the configuration file and the compilation exchange them.
#include <array>
#include <cstdint>

#include "config/response_settings.h"
#include "emulation/mapping_tables.h"

namespace stickvane {

enum class MappingPage { Left = 0, Forw = 1, Wheel = 2 };
inline constexpr int kMappingPageCount = 3;
inline constexpr int kRowsPerPage = 8;
inline constexpr int kSettingValueCount = 121;

inline constexpr int kConditionItemCount = 26;  // empty item, then the 25 conditions
inline constexpr int kActionItemCount = 9;      // empty item, then the 8 axis directions
inline constexpr int kNoSelection = -1;         // a box whose index lies outside its list

inline constexpr std::int32_t kPercentMin = 1;
inline constexpr std::int32_t kPercentMax = 400;
inline constexpr std::int32_t kDefaultPercent = 100;
inline constexpr std::int32_t kDefaultWheelSteps = 10;

struct MappingRow {
  std::int32_t condition = 0;              // item of the condition box, kNoSelection when none
  std::int32_t action = 0;                 // item of the action box, kNoSelection when none
  std::int32_t percent = kDefaultPercent;  // spinner position, 1..400
  bool operator==(const MappingRow&) const = default;
};

struct Settings {
  std::array<std::array<MappingRow, kRowsPerPage>, kMappingPageCount> rows{};
  std::int32_t wheelSteps = kDefaultWheelSteps;
  std::array<std::int32_t, kBindingCellCount> keyCodes{};  // in KeyBindings cell order
  // Kept apart from the 121 values.
  ResponseSettings response{};
  bool operator==(const Settings&) const = default;

  MappingRow& Row(MappingPage page, int row) { return rows[static_cast<int>(page)][row]; }
  const MappingRow& Row(MappingPage page, int row) const {
    return rows[static_cast<int>(page)][row];
  }
};

// The 121 values in file order: per page all conditions, all actions, all percents; then the
// wheel step count; then the key codes. The response settings are not among them.
std::array<std::int32_t, kSettingValueCount> ToValues(const Settings& settings);
// The response settings come back neutral.
Settings FromValues(const std::array<std::int32_t, kSettingValueCount>& values);

}  // namespace stickvane
