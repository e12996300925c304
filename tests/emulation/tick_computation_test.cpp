// The tick's pure steps: axis sums, buttons and the disable chords.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "emulation/emulation_tick.h"
#include "emulation_fakes.h"

namespace stickvane {
namespace {

using test::Value;

constexpr int kKeyA = 65;
constexpr int kKeyB = 66;

struct AxisCase {
  const char* name;
  int axis;
  int source;
  std::vector<std::pair<int, double>> cells;  // condition, weight
  double sourceValue;
  std::vector<int> keysDown;
  std::int32_t expected;
};

void PrintTo(const AxisCase& c, std::ostream* os) {
  *os << c.name;
}

class AxisSum : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisSum, GivesTheExpectedAxisAndLeavesTheOthersCentred) {
  const AxisCase& c = GetParam();
  InputStatus status{};
  if (c.source == 0) status.NormX = c.sourceValue;
  if (c.source == 1) status.NormY = c.sourceValue;
  if (c.source == 2) status.NormWheel = c.sourceValue;
  for (int code : c.keysDown) status.Keys[code] = 1;
  AxisWeights weights{};
  for (const auto& [condition, weight] : c.cells) weights[c.axis][c.source][condition] = weight;
  ConditionStates conditions{};
  SourceValues sources{};
  PrepareShifts(status, conditions, sources);
  JoystickReport report{};

  ComputeAxes(weights, conditions, sources, report);

  for (int i = 0; i < kAxisCount; ++i) {
    EXPECT_EQ(Value(report.Analog[i]), i == c.axis ? c.expected : 16384) << "axis " << i;
  }
  for (int i = kAxisCount; i < kReportAnalogCount; ++i) EXPECT_EQ(Value(report.Analog[i]), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisSum,
    testing::Values(
        AxisCase{"Centre", 0, 0, {{0, 1.0}}, 0.5, {}, 16384},
        AxisCase{"LeftEdgeIsExactlyOne", 0, 0, {{0, 1.0}}, 0.0, {}, 1},
        AxisCase{"Quarter", 0, 0, {{0, 1.0}}, 0.25, {}, 8192},
        AxisCase{"SixTenths", 0, 0, {{0, 1.0}}, 0.6, {}, 19661},
        AxisCase{"LastPixelOf1920", 0, 0, {{0, 1.0}}, 1919.0 / 1920.0, {}, 32750},
        AxisCase{"NegativeWeightMirrors", 0, 0, {{0, -1.0}}, 0.0, {}, 32767},
        AxisCase{"FourfoldAtSixTenths", 0, 0, {{0, 4.0}}, 0.6, {}, 29491},
        AxisCase{"FourfoldSaturatesFromFiveEighths", 0, 0, {{0, 4.0}}, 0.625, {}, 32767},
        AxisCase{"FourfoldFarBeyondTheTop", 0, 0, {{0, 4.0}}, 0.9, {}, 32767},
        AxisCase{"FourfoldReachesTheBottomExactly", 0, 0, {{0, 4.0}}, 0.375, {}, 1},
        AxisCase{"FourfoldFarBelowTheBottom", 0, 0, {{0, 4.0}}, 0.0, {}, 1},
        AxisCase{"TwoHeldConditionsAddUp", 0, 0, {{0, 1.0}, {1, 1.0}}, 0.75, {}, 32767},
        AxisCase{
            "OnlyHeldConditionsCount", 0, 0, {{0, 1.0}, {1, 1.0}}, 0.75, {vk::kLeftButton}, 24576},
        AxisCase{"PitchFromMouseY", 1, 1, {{0, 1.0}}, 0.25, {}, 8192},
        AxisCase{"YawFromWheelWhileRightShiftPressed",
                 3,
                 2,
                 {{24, -0.5}},
                 1.0,
                 {vk::kRightShift, vk::kShift},
                 8192},
        AxisCase{"ThrottleIgnoresConditionNotHeld", 2, 0, {{24, 1.0}}, 0.0, {}, 16384}),
    [](const testing::TestParamInfo<AxisCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

// A NaN never comes from the hook, but it must land on a bound rather than reach the integer
// conversion. Zero weights do not shield the other axes from it: 0 x NaN is NaN.
TEST(ComputeAxes, NotANumberSourcePutsEveryAxisAtTheBottom) {
  AxisWeights weights{};
  weights[0][0][0] = 1.0;
  ConditionStates conditions{};
  conditions[0] = 1.0;
  const SourceValues sources = {std::numeric_limits<double>::quiet_NaN(), 0.5, 0.5};
  JoystickReport report{};

  ComputeAxes(weights, conditions, sources, report);

  for (int i = 0; i < kAxisCount; ++i) EXPECT_EQ(Value(report.Analog[i]), 1) << "axis " << i;
}

TEST(ComputeButtons, KeyBoundInTwoRowsPressesBothButtons) {
  InputStatus status{};
  KeyBindings bindings{};
  bindings[0][2] = kKeyA;
  bindings[1][0] = kKeyA;
  bindings[5][3] = kKeyB;
  JoystickReport report{};

  status.Keys[kKeyA] = 1;
  ComputeButtons(status, bindings, report);
  for (int n = 0; n < kReportDigitalCount; ++n) {
    EXPECT_EQ(report.Digital[n], n <= 1 ? 1 : 0) << "button " << n;
  }

  status.Keys[kKeyA] = 0;
  status.Keys[kKeyB] = 1;
  ComputeButtons(status, bindings, report);
  for (int n = 0; n < kReportDigitalCount; ++n) {
    EXPECT_EQ(report.Digital[n], n == 5 ? 1 : 0) << "button " << n;
  }
}

TEST(ComputeButtons, UnboundAndOutOfRangeSlotsNeverPress) {
  InputStatus status{};
  // Every entry set, even entry 0, which no event writes.
  for (auto& key : status.Keys) key = 1;
  KeyBindings bindings{};
  bindings[2] = {-1, 256, 300, 0};
  JoystickReport report{};

  ComputeButtons(status, bindings, report);

  for (int n = 0; n < kReportDigitalCount; ++n) EXPECT_EQ(report.Digital[n], 0) << "button " << n;
}

struct ChordCase {
  const char* name;
  std::array<std::int32_t, kSlotsPerRow> disableRow;
  std::vector<int> keysDown;
  bool disabled;
};

void PrintTo(const ChordCase& c, std::ostream* os) {
  *os << c.name;
}

class DisableChords : public testing::TestWithParam<ChordCase> {};

TEST_P(DisableChords, HoldExactlyWhenEveryBoundKeyIsDown) {
  const ChordCase& c = GetParam();
  InputStatus status{};
  for (int code : c.keysDown) status.Keys[code] = 1;
  KeyBindings bindings{};
  bindings[kRowDisable] = c.disableRow;

  EXPECT_EQ(IsJoystickDisabled(status, bindings), c.disabled);
}

constexpr int kLCtrl = vk::kLeftControl;
constexpr int kLShift = vk::kLeftShift;
constexpr int kRCtrl = vk::kRightControl;
constexpr int kRShift = vk::kRightShift;

INSTANTIATE_TEST_SUITE_P(
    Cases, DisableChords,
    testing::Values(
        ChordCase{"NothingBound", {0, 0, 0, 0}, {kKeyA, kLCtrl}, false},
        ChordCase{"FirstSlotAloneHeld", {kKeyA, 0, 0, 0}, {kKeyA}, true},
        ChordCase{"SecondSlotAloneHeld", {0, kKeyA, 0, 0}, {kKeyA}, true},
        ChordCase{"SingleSlotReleased", {kKeyA, 0, 0, 0}, {kKeyB}, false},
        ChordCase{"PairHalfHeld", {kKeyA, kKeyB, 0, 0}, {kKeyB}, false},
        ChordCase{"PairHeld", {kKeyA, kKeyB, 0, 0}, {kKeyA, kKeyB}, true},
        ChordCase{"SecondChordHeld", {0, 0, kKeyA, kKeyB}, {kKeyA, kKeyB}, true},
        ChordCase{"EachChordStandsAlone", {kKeyA, 0, 0, kKeyB}, {kKeyB}, true},
        ChordCase{"DefaultLeftCtrlAlone", {kLCtrl, kLShift, kRCtrl, kRShift}, {kLCtrl}, false},
        ChordCase{"DefaultLeftPair", {kLCtrl, kLShift, kRCtrl, kRShift}, {kLCtrl, kLShift}, true},
        ChordCase{
            "DefaultCrossedPair", {kLCtrl, kLShift, kRCtrl, kRShift}, {kLCtrl, kRShift}, false},
        ChordCase{"OutOfRangeCodeNeverDown", {300, 0, 0, 0}, {kKeyA}, false}),
    [](const testing::TestParamInfo<ChordCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

}  // namespace
}  // namespace stickvane
