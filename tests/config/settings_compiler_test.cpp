#include "config/settings_compiler.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/presets.h"

namespace stickvane {
namespace {

struct Compiled {
  MappingTables tables;
  InputStatus status;
};

Compiled Compile(const Settings& settings) {
  Compiled out{};
  CompileSettings(settings, out.tables, out.status);
  return out;
}

struct Cell {
  int axis, source, condition;
  double weight;
};

// Compares every one of the 300 weights, so a stray write anywhere shows up.
void ExpectWeights(const AxisWeights& weights, const std::vector<Cell>& nonZero) {
  AxisWeights expected{};
  for (const Cell& c : nonZero) expected[c.axis][c.source][c.condition] = c.weight;
  for (int i = 0; i < kAxisCount; ++i) {
    for (int j = 0; j < kSourceCount; ++j) {
      for (int k = 0; k < kConditionCount; ++k) {
        EXPECT_EQ(weights[i][j][k], expected[i][j][k]) << "[" << i << "][" << j << "][" << k << "]";
      }
    }
  }
}

TEST(CompileSettingsTest, DefaultPresetGivesTheFlightTables) {
  const Compiled out = Compile(DefaultPreset());
  ExpectWeights(out.tables.weights,
                {{3, 0, 0, 1.0}, {0, 0, 1, 1.0}, {0, 0, 2, -0.25}, {1, 1, 0, 1.0}, {2, 2, 0, 1.0}});
  KeyBindings expected{};
  expected[0] = {4, 0, 0, 0};
  expected[kRowCentreX] = {164, 165, 0, 0};
  expected[kRowCentreY] = {164, 165, 0, 0};
  expected[kRowDisable] = {162, 160, 163, 161};
  EXPECT_EQ(out.tables.bindings, expected);
  EXPECT_EQ(out.status.WheelSteps, 10);
}

TEST(CompileSettingsTest, ZeroPresetClearsWhatWasThere) {
  Compiled out = Compile(DefaultPreset());
  CompileSettings(ZeroPreset(), out.tables, out.status);
  ExpectWeights(out.tables.weights, {});
  EXPECT_EQ(out.tables.bindings, KeyBindings{});
  EXPECT_EQ(out.status.WheelSteps, 10);
}

TEST(CompileSettingsTest, EachPageFeedsItsOwnSourceWithSignByItem) {
  Settings settings;
  // Every action item once, spread over the pages and conditions.
  settings.Row(MappingPage::Left, 0) = {1, 1, 100};
  settings.Row(MappingPage::Left, 1) = {2, 2, 50};
  settings.Row(MappingPage::Forw, 0) = {25, 3, 100};
  settings.Row(MappingPage::Forw, 7) = {13, 4, 200};
  settings.Row(MappingPage::Wheel, 0) = {1, 5, 100};
  settings.Row(MappingPage::Wheel, 1) = {1, 6, 100};
  settings.Row(MappingPage::Wheel, 2) = {3, 7, 10};
  settings.Row(MappingPage::Wheel, 3) = {4, 8, 30};
  const Compiled out = Compile(settings);
  ExpectWeights(out.tables.weights, {{0, 0, 0, 1.0},
                                     {0, 0, 1, -0.5},
                                     {1, 1, 24, 1.0},
                                     {1, 1, 12, -2.0},
                                     {2, 2, 0, -1.0},  // item 6 replaces item 5's cell
                                     {3, 2, 2, 0.1},
                                     {3, 2, 3, -0.3}});
}

TEST(CompileSettingsTest, LaterRowReplacesEarlierOnSamePageOnly) {
  Settings settings;
  settings.Row(MappingPage::Left, 0) = {1, 1, 100};
  settings.Row(MappingPage::Left, 3) = {1, 2, 50};
  settings.Row(MappingPage::Wheel, 0) = {1, 1, 100};
  const Compiled out = Compile(settings);
  ExpectWeights(out.tables.weights, {{0, 0, 0, -0.5}, {0, 2, 0, 1.0}});
}

TEST(CompileSettingsTest, RowsOutsideTheListsStayOff) {
  const std::vector<MappingRow> offRows = {
      {0, 1, 100},    {1, 0, 100},    {-1, 1, 100},
      {1, -1, 100},   {26, 1, 100},   {1, 9, 100},
      {1000, 1, 100}, {1, 1000, 100}, {INT32_MIN, INT32_MIN, 100},
      {0, 0, 100},
  };
  for (const MappingRow& row : offRows) {
    Settings settings;
    for (auto& page : settings.rows) page.fill(row);
    const Compiled out = Compile(settings);
    ExpectWeights(out.tables.weights, {});
    EXPECT_EQ(RowWeight(row), 0.0) << row.condition << " " << row.action;
  }
}

TEST(CompileSettingsTest, PercentsGiveNearestWeightWithinLimits) {
  struct Case {
    std::int32_t percent;
    double weight;
  };
  const std::vector<Case> cases = {{1, 0.01},  {7, 0.07}, {35, 0.35}, {100, 1.0},      {400, 4.0},
                                   {401, 4.0}, {0, 0.01}, {-5, 0.01}, {INT32_MAX, 4.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RowWeight({1, 1, c.percent}), c.weight) << c.percent;
    EXPECT_EQ(RowWeight({1, 2, c.percent}), -c.weight) << c.percent;
  }
}

TEST(CompileSettingsTest, WheelStepsAreKeptWithinTheSpinnerRange) {
  const std::vector<std::pair<std::int32_t, int>> cases = {{1, 1},  {10, 10},   {400, 400},  {0, 1},
                                                           {-3, 1}, {401, 400}, {70000, 400}};
  for (auto [steps, expected] : cases) {
    Settings settings;
    settings.wheelSteps = steps;
    EXPECT_EQ(Compile(settings).status.WheelSteps, expected) << steps;
  }
}

TEST(CompileSettingsTest, KeyCodesOutsideTheKeyTableAreUnbound) {
  Settings settings;
  for (int cell = 0; cell < kBindingCellCount; ++cell) settings.keyCodes[cell] = cell + 1;
  settings.keyCodes[5] = 255;
  settings.keyCodes[6] = 256;
  settings.keyCodes[7] = -1;
  settings.keyCodes[47] = INT32_MIN;
  const KeyBindings bindings = Compile(settings).tables.bindings;
  for (int cell = 0; cell < kBindingCellCount; ++cell) {
    const std::int32_t expected = cell == 5                                ? 255
                                  : (cell == 6 || cell == 7 || cell == 47) ? 0
                                                                           : cell + 1;
    EXPECT_EQ(bindings[cell / kSlotsPerRow][cell % kSlotsPerRow], expected) << "cell " << cell;
  }
}

TEST(ApplySenderRuleTest, EmptyConditionSwitchesItsRowsActionOff) {
  Settings settings;
  settings.Row(MappingPage::Forw, 2) = {0, 4, 100};
  settings.Row(MappingPage::Forw, 3) = {0, 4, 100};
  Settings expected = settings;
  expected.Row(MappingPage::Forw, 2).action = 0;

  EXPECT_TRUE(ApplySenderRule(
      settings, MappingControlId{MappingPage::Forw, 2, MappingControlKind::Condition}));
  EXPECT_EQ(settings, expected);
}

TEST(ApplySenderRuleTest, OtherSendersChangeNothing) {
  Settings settings;
  settings.Row(MappingPage::Left, 0) = {0, 3, 100};  // condition empty, action shown
  settings.Row(MappingPage::Wheel, 7) = {5, 3, 100};
  const Settings before = settings;
  const std::vector<std::optional<MappingControlId>> senders = {
      std::nullopt,
      MappingControlId{MappingPage::Left, 0, MappingControlKind::Action},
      MappingControlId{MappingPage::Left, 0, MappingControlKind::Percent},
      MappingControlId{MappingPage::Wheel, 7, MappingControlKind::Condition},
      MappingControlId{MappingPage::Forw, 0, MappingControlKind::Condition},  // not row Left 1
      MappingControlId{MappingPage::Left, 8, MappingControlKind::Condition},
      MappingControlId{MappingPage::Left, -1, MappingControlKind::Condition},
  };
  for (const auto& sender : senders) {
    if (sender && sender->page == MappingPage::Forw) {
      // Its action is already empty; the rule blanks it again, which leaves nothing changed.
      ApplySenderRule(settings, sender);
    } else {
      EXPECT_FALSE(ApplySenderRule(settings, sender));
    }
    EXPECT_EQ(settings, before);
  }
}

}  // namespace
}  // namespace stickvane
