// Deadzones and curves over computed axis values.
#include <gtest/gtest.h>

#include <cstdint>

#include "emulation/response_shaping.h"
#include "emulation_fakes.h"

namespace stickvane {
namespace {

using test::Value;

struct CentredCase {
  double deadzone;
  double exponent;
  std::int32_t in;
  std::int32_t out;
};

// d = (in - 16384) / 16383; the shaped d goes back as trunc(16384.5 + d' x 16383), in 1..32767.
TEST(ShapeCentredAxis, FollowsTheDeadzoneAndCurve) {
  const CentredCase cases[] = {
      // The centre and both ends stay where they are whatever the shape.
      {0.10, 1.0, 16384, 16384},
      {0.10, 2.5, 1, 1},
      {0.10, 2.5, 32767, 32767},
      {0.50, 3.0, 1, 1},
      {0.50, 3.0, 32767, 32767},
      // 10 %: 1638.3 steps either side read as the centre; just outside starts from zero.
      {0.10, 1.0, 16384 + 1638, 16384},
      {0.10, 1.0, 16384 - 1638, 16384},
      {0.10, 1.0, 16384 + 1639, 16385},
      {0.10, 1.0, 16384 + 1640, 16386},
      {0.10, 1.0, 16384 - 1640, 16382},
      // Half-way out with 10 %: (0.5 - 0.1) / 0.9 of the half range.
      {0.10, 1.0, 16384 + 8192, 23666},
      {0.10, 1.0, 16384 - 8192, 9102},
      // Curves without deadzone: half-way out gives 0.5^e of the half range, mirrored.
      {0.0, 2.0, 16384 + 8192, 20480},
      {0.0, 2.0, 16384 - 8192, 12288},
      {0.0, 3.0, 16384 + 8192, 18432},
      {0.0, 1.5, 16384 + 4095, 18431},
      // Both together: three quarters out after a 25 % deadzone is 2/3, cubed 8/27.
      {0.25, 3.0, 16384 + 12287, 21238},
      {0.25, 3.0, 16384 - 12287, 11530},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapeCentredAxis(c.in, {c.deadzone, c.exponent}), c.out)
        << "deadzone " << c.deadzone << " exponent " << c.exponent << " in " << c.in;
  }
}

TEST(ShapeCentredAxis, NeutralLeavesEveryValueAsItWas) {
  for (std::int32_t value = -5; value <= 32772; ++value) {
    ASSERT_EQ(ShapeCentredAxis(value, {}), value);
  }
  ASSERT_EQ(ShapeThrottle(0, 0.0), 0);  // the device-less zero the test page shows
}

TEST(ShapeThrottle, DeadzoneSitsAtTheIdleEnd) {
  struct Case {
    double deadzone;
    std::int32_t in;
    std::int32_t out;
  } const cases[] = {
      {0.2, 32767, 32767},
      {0.2, 1, 1},
      // 20 % of 32766 steps from idle read as idle.
      {0.2, 32767 - 6553, 32767},
      {0.2, 32767 - 6554, 32766},
      {0.2, 32767 - 6556, 32764},
      // Full throttle stays full; half-way is (0.5 - 0.2) / 0.8 = 0.375 of the travel.
      {0.2, 16384, 20480},
      {0.5, 16384, 32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapeThrottle(c.in, c.deadzone), c.out) << c.deadzone << " " << c.in;
  }
}

TEST(ApplyResponse, ShapesEachAxisByItsOwnSettingsAndLeavesButtons) {
  JoystickReport report{};
  report.Analog[0] = 16384 + 1000;  // roll: inside its 10 % deadzone
  report.Analog[1] = 16384 + 8192;  // pitch: squared
  report.Analog[2] = 30000;         // throttle: inside its 20 % idle deadzone
  report.Analog[3] = 16384 + 1000;  // yaw: neutral
  report.Analog[4] = 7;
  report.Digital[0] = 1;
  ResponseShaping shaping;
  shaping.axes[0] = {0.1, 1.0};
  shaping.axes[1] = {0.0, 2.0};
  shaping.throttleDeadzone = 0.2;
  ApplyResponse(shaping, report);
  EXPECT_EQ(Value(report.Analog[0]), 16384);
  EXPECT_EQ(Value(report.Analog[1]), 20480);
  EXPECT_EQ(Value(report.Analog[2]), 32767);
  EXPECT_EQ(Value(report.Analog[3]), 17384);
  EXPECT_EQ(Value(report.Analog[4]), 7);
  EXPECT_EQ(Value(report.Digital[0]), 1);
}

}  // namespace
}  // namespace stickvane
