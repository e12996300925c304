#pragma once
// Compiles the settings into the mapping tables and the wheel step count of the input record.
#include <optional>

#include "config/response_settings.h"
#include "config/settings.h"
#include "emulation/mapping_tables.h"
#include "hook/input_status.h"

namespace stickvane {

enum class MappingControlKind { Condition, Action, Percent };

// The mapping control whose change started a compilation.
struct MappingControlId {
  MappingPage page;
  int row;  // 0..7
  MappingControlKind kind;
};

// A condition box set to its empty item switches its row's action box off too. Returns true when
// it changed the row's action, which the window then shows without compiling again.
bool ApplySenderRule(Settings& settings, std::optional<MappingControlId> sender);

// Everything the run-time takes from the settings, compiled in one go whenever they change;
// each value within its range.
struct CompiledSettings {
  MappingTables tables;
  std::uint16_t wheelSteps = 0;
  ResponseShaping response{};
  StickFeel stick{};
  std::int32_t pauseKey = 0;
  std::int32_t reportIntervalMs = kReportIntervalMax;
};

CompiledSettings CompileAll(const Settings& settings);

// Rebuilds every weight and binding. Rows with an index outside their list are off; percents and
// the wheel step count are taken within 1..400; key codes outside 0..255 count as unbound.
void CompileSettings(const Settings& settings, MappingTables& tables, InputStatus& status);

// The weight of one row, or 0.0 when the row is off.
double RowWeight(const MappingRow& row);

}  // namespace stickvane
