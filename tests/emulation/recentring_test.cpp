#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "emulation/emulation_tick.h"
#include "emulation_fakes.h"

namespace stickvane {
namespace {

using test::HookedPointerInjector;
using test::Value;

constexpr int kF1 = 112;
constexpr int kF2 = 113;

struct MoveCase {
  const char* name;
  std::uint16_t width, height;
  std::int32_t x, y;
  std::optional<AbsoluteMove> horizontal, vertical;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class CentringMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(CentringMoves, KeepTheOtherCoordinate) {
  const MoveCase& c = GetParam();
  InputStatus status{};
  status.ScreenWidth = c.width;
  status.ScreenHeight = c.height;
  status.MouseX = c.x;
  status.MouseY = c.y;

  EXPECT_EQ(HorizontalCentringMove(status), c.horizontal);
  EXPECT_EQ(VerticalCentringMove(status), c.vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentringMoves,
    testing::Values(MoveCase{"Centre", 1920, 1080, 960, 540, AbsoluteMove{32768, 32768},
                             AbsoluteMove{32768, 32768}},
                    MoveCase{"BottomLeft", 1920, 1080, 0, 1079, AbsoluteMove{32768, 65475},
                             AbsoluteMove{0, 32768}},
                    MoveCase{"TopRight", 1920, 1080, 1919, 0, AbsoluteMove{32768, 0},
                             AbsoluteMove{65502, 32768}},
                    // No pointer move recorded yet: nothing to divide by.
                    MoveCase{"ScreenUnknown", 0, 0, 0, 0, std::nullopt, std::nullopt},
                    MoveCase{"HeightUnknown", 1920, 0, 100, 0, std::nullopt, std::nullopt},
                    // A record no hook would write must not overflow the conversion.
                    MoveCase{"PointerFarOffScreen", 1920, 1080, 1 << 30, -(1 << 30),
                             AbsoluteMove{32768, 0}, AbsoluteMove{65535, 32768}}),
    [](const testing::TestParamInfo<MoveCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

class RecentrePointerTest : public testing::Test {
 protected:
  void SetUp() override {
    status.ScreenWidth = 1920;
    status.ScreenHeight = 1080;
    status.MouseX = 100;
    status.MouseY = 1079;
    bindings[kRowCentreX][3] = kF1;
    bindings[kRowCentreY][0] = kF2;
  }

  InputStatus status{};
  KeyBindings bindings{};
  std::vector<std::string> log;
  HookedPointerInjector pointer{status, log};
};

TEST_F(RecentrePointerTest, BothKeysCentreHorizontallyThenFromTheNewPosition) {
  status.Keys[kF1] = 1;
  status.Keys[kF2] = 1;

  RecentrePointer(status, bindings, pointer);

  // Had the vertical move read MouseX before the horizontal one landed, it would have thrown
  // the pointer back to x = 100 (dx 3413).
  EXPECT_EQ(pointer.moves, (std::vector<AbsoluteMove>{{32768, 65475}, {32768, 32768}}));
  EXPECT_EQ(Value(status.MouseX), 960);
  EXPECT_EQ(Value(status.MouseY), 540);
}

TEST_F(RecentrePointerTest, EachRowMovesOnlyWhileOneOfItsKeysIsDown) {
  RecentrePointer(status, bindings, pointer);
  EXPECT_TRUE(pointer.moves.empty());

  status.Keys[kF2] = 1;
  RecentrePointer(status, bindings, pointer);
  EXPECT_EQ(pointer.moves, (std::vector<AbsoluteMove>{{3413, 32768}}));
}

TEST_F(RecentrePointerTest, NoMoveBeforeTheScreenSizeIsKnown) {
  status = InputStatus{};
  status.Keys[kF1] = 1;
  status.Keys[kF2] = 1;

  RecentrePointer(status, bindings, pointer);

  EXPECT_TRUE(pointer.moves.empty());
}

TEST(RecentreWheel, PutsTheWheelInTheMiddleOnlyWhileItsKeyIsDown) {
  InputStatus status{};
  status.WheelSteps = 10;
  status.WheelPos = 1000;
  status.WheelTotal = -600;
  status.WheelPrevTotal = -600;
  status.NormWheel = 1.0;
  KeyBindings bindings{};
  bindings[kRowCentreWheel][1] = kF1;

  RecentreWheel(status, bindings);
  EXPECT_EQ(Value(status.WheelPos), 1000);
  EXPECT_EQ(Value(status.WheelTotal), -600);
  EXPECT_EQ(Value(status.NormWheel), 1.0);

  status.Keys[kF1] = 1;
  RecentreWheel(status, bindings);
  EXPECT_EQ(Value(status.WheelPos), 600);
  EXPECT_EQ(Value(status.WheelPrevTotal), 600);
  EXPECT_EQ(Value(status.WheelTotal), 600);
  EXPECT_EQ(Value(status.NormWheel), 0.5);

  status.WheelSteps = 400;
  RecentreWheel(status, bindings);
  EXPECT_EQ(Value(status.WheelPos), 24000);
}

}  // namespace
}  // namespace stickvane
