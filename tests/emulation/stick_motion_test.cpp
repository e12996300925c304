// The stick from the mouse's own motion, the minimum past the deadzone, and the smoothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "emulation/response_shaping.h"
#include "emulation/stick_motion.h"
#include "packed_field.h"

namespace stickvane {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

StickFeel Feel(StickMode mode, double gain = 1.0, double returnMs = 500.0) {
  return {mode, returnMs, gain, 0.0};
}

TEST(MotionStickTest, StartsInTheMiddleAndHoldsWhereTheMotionLeftIt) {
  MotionStick stick;
  // No screen yet (no mouse event recorded): the middle, not an end of the travel.
  stick.Update(Feel(StickMode::Hold), {}, 0, 0, false, false);
  EXPECT_EQ(stick.NormX(), 0.5);
  EXPECT_EQ(stick.NormY(), 0.5);
  stick.Update(Feel(StickMode::Hold), {200, -100, 50}, kWidth, kHeight, false, false);
  EXPECT_DOUBLE_EQ(stick.X(), 960 + 200);
  EXPECT_DOUBLE_EQ(stick.Y(), 540 - 100);
  for (int tick = 0; tick < 100; ++tick) {
    stick.Update(Feel(StickMode::Hold), {0, 0, 50}, kWidth, kHeight, false, false);
  }
  EXPECT_DOUBLE_EQ(stick.X(), 1160);
  EXPECT_DOUBLE_EQ(stick.NormX(), 1160.0 / kWidth);
  EXPECT_DOUBLE_EQ(stick.NormY(), 440.0 / kHeight);
}

TEST(MotionStickTest, GainScalesTheCountsAndTheScreenBoundsThePosition) {
  struct Case {
    double gain;
    double dx;
    double x;
  };
  const Case cases[] = {
      {1.0, 100, 1060},        {2.5, 100, 1210}, {0.1, 100, 970},
      {1.0, 5000, kWidth - 1}, {1.0, -5000, 0},  // the pointer's own last pixels
  };
  for (const Case& c : cases) {
    MotionStick stick;
    stick.Update(Feel(StickMode::Hold, c.gain), {c.dx, 0, 50}, kWidth, kHeight, false, false);
    EXPECT_DOUBLE_EQ(stick.X(), c.x) << "gain " << c.gain << " dx " << c.dx;
  }
}

TEST(MotionStickTest, RecentringKeysPutTheirCoordinateInTheMiddleAtOnce) {
  MotionStick stick;
  stick.Update(Feel(StickMode::Hold), {300, 200, 50}, kWidth, kHeight, false, false);
  stick.Update(Feel(StickMode::Hold), {10, 10, 50}, kWidth, kHeight, true, false);
  EXPECT_DOUBLE_EQ(stick.X(), 960);
  EXPECT_DOUBLE_EQ(stick.Y(), 540 + 210);
  stick.Update(Feel(StickMode::Hold), {0, 0, 50}, kWidth, kHeight, false, true);
  EXPECT_DOUBLE_EQ(stick.Y(), 540);
}

TEST(MotionStickTest, SpringHalvesTheDistanceEachHalfLifeOfRealTime) {
  // The same real time in ticks of any length leaves the stick at the same place.
  const double tickLengths[] = {50.0, 8.0, 1.0, 125.0};
  for (const double tick : tickLengths) {
    MotionStick stick;
    stick.Update(Feel(StickMode::Spring), {400, 0, 0}, kWidth, kHeight, false, false);
    const int ticks = static_cast<int>(std::lround(1000.0 / tick));
    for (int n = 0; n < ticks; ++n) {
      stick.Update(Feel(StickMode::Spring), {0, 0, tick}, kWidth, kHeight, false, false);
    }
    // Two half-lives: a quarter of the way out is left.
    EXPECT_NEAR(stick.X(), 960 + 100, 1e-6) << "ticks of " << tick << " ms";
  }
  MotionStick stick;
  stick.Update(Feel(StickMode::Spring, 1.0, 200), {-600, 300, 0}, kWidth, kHeight, false, false);
  for (int n = 0; n < 40; ++n)
    stick.Update(Feel(StickMode::Spring, 1.0, 200), {0, 0, 50}, kWidth, kHeight, false, false);
  EXPECT_NEAR(stick.X(), 960, 960 * 0.01);
  EXPECT_NEAR(stick.Y(), 540, 540 * 0.01);
}

TEST(ShapeCentredAxis, TheMinimumStartsTheOutputPastTheDeadzone) {
  struct Case {
    double deadzone;
    double minimum;
    std::int32_t in;
    std::int32_t out;
  };
  const Case cases[] = {
      {0.0, 0.2, 16384, 16384},         // the centre stays the centre
      {0.0, 0.2, 16385, 16384 + 3277},  // the first step out jumps to the minimum
      {0.0, 0.2, 16383, 16384 - 3277},  // on either side
      {0.0, 0.2, 32767, 32767},         // the ends stay the ends
      {0.0, 0.2, 1, 1},
      {0.0, 0.2, 16384 + 8192, 16384 + 9830},  // half-way: 0.2 + 0.8 x 0.5 = 0.6
      {0.1, 0.2, 16384 + 1638, 16384},         // inside the deadzone: still the centre
      {0.1, 0.2, 16384 + 1640, 16384 + 3278},  // just outside: the minimum
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShapeCentredAxis(c.in, {c.deadzone, 1.0, c.minimum}), c.out)
        << "deadzone " << c.deadzone << " minimum " << c.minimum << " in " << c.in;
  }
}

JoystickReport ReportWithRoll(std::int32_t roll) {
  JoystickReport report{};
  for (const int axis : kShapedAxes) report.Analog[axis] = kAxisCentre;
  report.Analog[kShapedAxes[0]] = roll;
  return report;
}

TEST(AxisSmoothingTest, FollowsByRealTimeAndIsOffAtZero) {
  // Off: every value as it came.
  AxisSmoothing off;
  for (const std::int32_t value : {1, 32767, 20000}) {
    JoystickReport report = ReportWithRoll(value);
    off.Apply(0.0, 50.0, report);
    EXPECT_EQ(test::Value(report.Analog[0]), value);
  }
  // The first report is taken as it is; a step is then followed by 1 - e^(-t/tau) of the way,
  // the same after one long report as after many short ones.
  const double tickLengths[] = {50.0, 10.0, 1.0};
  for (const double tick : tickLengths) {
    AxisSmoothing smoothing;
    JoystickReport report = ReportWithRoll(16384);
    smoothing.Apply(100.0, tick, report);
    EXPECT_EQ(test::Value(report.Analog[0]), 16384);
    const int ticks = static_cast<int>(std::lround(100.0 / tick));
    for (int n = 0; n < ticks; ++n) {
      report = ReportWithRoll(16384 + 10000);
      smoothing.Apply(100.0, tick, report);
    }
    EXPECT_NEAR(test::Value(report.Analog[0]), 16384 + 10000 * (1.0 - std::exp(-1.0)), 1.0)
        << "reports every " << tick << " ms";
    EXPECT_EQ(test::Value(report.Analog[1]), 16384);
  }
}

}  // namespace
}  // namespace stickvane
