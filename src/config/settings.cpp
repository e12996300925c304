#include "config/settings.h"

#include <cstddef>

namespace stickvane {
namespace {

// Visits the 121 values in file order: each page as its eight conditions, eight actions and
// eight percents (not row by row), then the wheel steps, then the key codes.
template <typename SettingsT, typename Visit>
void ForEachValue(SettingsT& settings, Visit visit) {
  for (auto& page : settings.rows) {
    for (auto& row : page) visit(row.condition);
    for (auto& row : page) visit(row.action);
    for (auto& row : page) visit(row.percent);
  }
  visit(settings.wheelSteps);
  for (auto& code : settings.keyCodes) visit(code);
}

}  // namespace

std::array<std::int32_t, kSettingValueCount> ToValues(const Settings& settings) {
  std::array<std::int32_t, kSettingValueCount> values{};
  std::size_t next = 0;
  ForEachValue(settings, [&](std::int32_t value) { values[next++] = value; });
  return values;
}

Settings FromValues(const std::array<std::int32_t, kSettingValueCount>& values) {
  Settings settings;
  std::size_t next = 0;
  ForEachValue(settings, [&](std::int32_t& value) { value = values[next++]; });
  return settings;
}

static_assert(kMappingPageCount * kRowsPerPage * 3 + 1 + kBindingCellCount == kSettingValueCount);

}  // namespace stickvane
