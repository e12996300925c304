#include "config/settings_compiler.h"

#include <algorithm>

namespace stickvane {
namespace {

constexpr std::int32_t kFirstCondition = 1;
constexpr std::int32_t kLastCondition = kConditionItemCount - 1;
constexpr std::int32_t kFirstAction = 1;
constexpr std::int32_t kLastAction = kActionItemCount - 1;

// A box can be left without a valid item (a hand-edited file, say); such a row must stay off
// rather than address a cell outside the tables.
bool IsRowOn(const MappingRow& row) {
  return row.condition >= kFirstCondition && row.condition <= kLastCondition &&
         row.action >= kFirstAction && row.action <= kLastAction;
}

int AxisOf(const MappingRow& row) {
  return (row.action - 1) / 2;
}
int ConditionOf(const MappingRow& row) {
  return row.condition - 1;
}

void CompilePage(const Settings& settings, MappingPage page, AxisWeights& weights) {
  const int source = static_cast<int>(page);
  for (int r = 0; r < kRowsPerPage; ++r) {
    const MappingRow& row = settings.Row(page, r);
    if (!IsRowOn(row)) continue;
    // Later rows replace earlier ones naming the same cell; they are not summed.
    weights[AxisOf(row)][source][ConditionOf(row)] = RowWeight(row);
  }
}

}  // namespace

double RowWeight(const MappingRow& row) {
  if (!IsRowOn(row)) return 0.0;
  const double sign = (row.action % 2 == 1) ? 1.0 : -1.0;
  const std::int32_t percent = std::clamp(row.percent, kPercentMin, kPercentMax);
  // Dividing, not multiplying by 0.01, gives the double nearest to percent / 100 (35 * 0.01 is
  // one step off 0.35).
  return sign * (percent / 100.0);
}

bool ApplySenderRule(Settings& settings, std::optional<MappingControlId> sender) {
  if (!sender || sender->kind != MappingControlKind::Condition) return false;
  const int page = static_cast<int>(sender->page);
  if (page < 0 || page >= kMappingPageCount || sender->row < 0 || sender->row >= kRowsPerPage) {
    return false;
  }
  MappingRow& row = settings.rows[page][sender->row];
  if (row.condition != 0) return false;
  row.action = 0;
  return true;
}

namespace {

std::uint16_t WheelStepCount(const Settings& settings) {
  // The wheel step spinner has the percent spinners' range; 0 steps would divide by zero.
  return static_cast<std::uint16_t>(std::clamp(settings.wheelSteps, kPercentMin, kPercentMax));
}

void CompileTables(const Settings& settings, MappingTables& tables) {
  tables.weights = AxisWeights{};
  CompilePage(settings, MappingPage::Left, tables.weights);
  CompilePage(settings, MappingPage::Forw, tables.weights);
  CompilePage(settings, MappingPage::Wheel, tables.weights);

  for (int cell = 0; cell < kBindingCellCount; ++cell) {
    const std::int32_t code = settings.keyCodes[cell];
    // The tick indexes the 256 key states with these; anything else counts as unbound.
    tables.bindings[cell / kSlotsPerRow][cell % kSlotsPerRow] =
        (code >= 0 && code < kKeyCount) ? code : 0;
  }
}

}  // namespace

void CompileSettings(const Settings& settings, MappingTables& tables, InputStatus& status) {
  CompileTables(settings, tables);
  status.WheelSteps = WheelStepCount(settings);
}

CompiledSettings CompileAll(const Settings& settings) {
  CompiledSettings compiled;
  CompileTables(settings, compiled.tables);
  compiled.wheelSteps = WheelStepCount(settings);
  compiled.response = CompileResponse(settings.response);
  compiled.stick = CompileStickFeel(settings.response);
  compiled.pauseKey = settings.response.pauseKey;
  compiled.reportIntervalMs =
      std::clamp(settings.response.reportInterval, kReportIntervalMin, kReportIntervalMax);
  return compiled;
}

}  // namespace stickvane
