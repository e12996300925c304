// The hook library through its exports, as the platform calls it, with the test program
// standing in for the system's screen metrics.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hook_test_host.h"
#include "packed_field.h"

namespace stickvane {
namespace {

using namespace win;
using test::Key;
using test::Mouse;
using test::Move;
using test::Value;
using test::Wheel;

class HookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetScreenSize(1920, 1080);
    status_ = &test::ResetHookLibrary();
  }

  // A copy of the record, for byte-for-byte comparisons.
  InputStatus Snapshot() const {
    InputStatus copy;
    std::memcpy(&copy, status_, sizeof copy);
    return copy;
  }

  static bool SameBytes(const InputStatus& a, const InputStatus& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }

  InputStatus* status_ = nullptr;
};

TEST_F(HookTest, AccessorAlwaysReturnsTheSameRecord) {
  EXPECT_EQ(GetInputStatus(), GetInputStatus());
  EXPECT_EQ(GetInputStatus(), status_);
}

TEST_F(HookTest, MovesAreClampedToThePrimaryScreen) {
  struct Case {
    std::int32_t x, y;
    std::int32_t mouseX, mouseY;
    double normX, normY;
  };
  const Case cases[] = {
      {-300, 50, 0, 50, 0.0, 50.0 / 1080},
      {1920, 1080, 1919, 1079, 1919.0 / 1920, 1079.0 / 1080},
      {960, -1, 960, 0, 0.5, 0.0},
      {5000, 540, 1919, 540, 1919.0 / 1920, 0.5},
      {0, 0, 0, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move to " << c.x << "," << c.y);
    EXPECT_EQ(Move(c.x, c.y), 0);
    EXPECT_EQ(Value(status_->MouseX), c.mouseX);
    EXPECT_EQ(Value(status_->MouseY), c.mouseY);
    EXPECT_DOUBLE_EQ(Value(status_->NormX), c.normX);
    EXPECT_DOUBLE_EQ(Value(status_->NormY), c.normY);
    EXPECT_EQ(Value(status_->ScreenWidth), 1920);
    EXPECT_EQ(Value(status_->ScreenHeight), 1080);
  }
}

TEST_F(HookTest, ScreenMetricsAreReadOnEveryMove) {
  Move(100, 100);
  EXPECT_EQ(test::MetricsCalls(), 2);
  test::SetScreenSize(800, 600);
  Move(1000, 1000);
  EXPECT_EQ(test::MetricsCalls(), 4);
  EXPECT_EQ(Value(status_->ScreenWidth), 800);
  EXPECT_EQ(Value(status_->ScreenHeight), 600);
  EXPECT_EQ(Value(status_->MouseX), 799);
  EXPECT_EQ(Value(status_->MouseY), 599);
  // Other events never ask for the metrics.
  Mouse(WM_LBUTTONDOWN);
  Wheel(120);
  Key(WM_KEYDOWN, 'A');
  EXPECT_EQ(test::MetricsCalls(), 4);
}

TEST_F(HookTest, UnknownScreenSizeDoesNotFault) {
  test::SetScreenSize(0, 0);
  Move(10, 10);
  EXPECT_EQ(Value(status_->NormX), 0.0);
  EXPECT_EQ(Value(status_->NormY), 0.0);
}

TEST_F(HookTest, NonClientEventsAreRecordedLikeClientOnes) {
  const std::pair<unsigned, unsigned> pairs[] = {
      {WM_NCMOUSEMOVE, WM_MOUSEMOVE}, {WM_NCLBUTTONDOWN, WM_LBUTTONDOWN},
      {WM_NCLBUTTONUP, WM_LBUTTONUP}, {WM_NCRBUTTONDOWN, WM_RBUTTONDOWN},
      {WM_NCRBUTTONUP, WM_RBUTTONUP}, {WM_NCMBUTTONDOWN, WM_MBUTTONDOWN},
      {WM_NCMBUTTONUP, WM_MBUTTONUP},
  };
  for (const auto& [nonClient, client] : pairs) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << nonClient);
    test::ResetHookLibrary();
    Move(300, 200, client == WM_MOUSEMOVE ? client : WM_MOUSEMOVE);
    Mouse(client);
    const InputStatus viaClient = Snapshot();
    test::ResetHookLibrary();
    Move(300, 200, nonClient == WM_NCMOUSEMOVE ? nonClient : WM_MOUSEMOVE);
    Mouse(nonClient);
    EXPECT_TRUE(SameBytes(Snapshot(), viaClient));
  }
}

TEST_F(HookTest, ButtonsSetTheirEntryAndLastKeyOnPressAndRelease) {
  const std::tuple<unsigned, unsigned, int> buttons[] = {
      {WM_LBUTTONDOWN, WM_LBUTTONUP, 1},
      {WM_RBUTTONDOWN, WM_RBUTTONUP, 2},
      {WM_MBUTTONDOWN, WM_MBUTTONUP, 4},
  };
  for (const auto& [down, up, code] : buttons) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Mouse(down), 0);
    EXPECT_EQ(status_->Keys[code], 1);
    EXPECT_EQ(Value(status_->LastKey), code);
    status_->LastKey = 0;
    EXPECT_EQ(Mouse(up), 0);
    EXPECT_EQ(status_->Keys[code], 0);
    EXPECT_EQ(Value(status_->LastKey), code);
  }
}

TEST_F(HookTest, OtherMouseMessagesChangeNothing) {
  Move(10, 20);
  Mouse(WM_LBUTTONDOWN);
  status_->WheelSteps = 10;
  const InputStatus before = Snapshot();
  const unsigned ignored[] = {WM_LBUTTONDBLCLK,   WM_RBUTTONDBLCLK,   WM_MBUTTONDBLCLK,
                              WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDBLCLK, WM_XBUTTONDOWN,
                              WM_XBUTTONUP,       WM_MOUSEHWHEEL,     0x2A3 /* mouse hover */};
  for (unsigned message : ignored) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << message);
    win::MSLLHOOKSTRUCT event{};
    event.pt = {999, 999};
    event.mouseData = 0x00780000;
    EXPECT_EQ(HookMouse(0, message, reinterpret_cast<LPARAM>(&event)), 0);
    EXPECT_TRUE(SameBytes(Snapshot(), before));
  }
}

TEST_F(HookTest, WheelStaysWithinItsRangeWithoutLosingTravel) {
  // A wheel re-centring with ten steps, as the tick leaves it.
  status_->WheelSteps = 10;
  status_->WheelPos = status_->WheelTotal = status_->WheelPrevTotal = 600;
  status_->NormWheel = 0.5;

  Wheel(120);
  EXPECT_EQ(Value(status_->WheelPos), 720);
  EXPECT_EQ(Value(status_->WheelTotal), 720);
  EXPECT_EQ(Value(status_->WheelPrevTotal), 720);
  EXPECT_DOUBLE_EQ(Value(status_->NormWheel), 0.4);

  for (int i = 0; i < 11; ++i) Wheel(-120);
  EXPECT_EQ(Value(status_->WheelPos), 0);
  EXPECT_EQ(Value(status_->WheelTotal), -600);
  EXPECT_DOUBLE_EQ(Value(status_->NormWheel), 1.0);

  Wheel(120);  // back from the bound at once
  EXPECT_EQ(Value(status_->WheelPos), 120);
  EXPECT_DOUBLE_EQ(Value(status_->NormWheel), 0.9);

  for (int i = 0; i < 20; ++i) Wheel(120);
  EXPECT_EQ(Value(status_->WheelPos), 1200);
  EXPECT_EQ(Value(status_->WheelTotal), 1920);
  EXPECT_DOUBLE_EQ(Value(status_->NormWheel), 0.0);

  // The wheel never touches the keys.
  EXPECT_EQ(Value(status_->LastKey), 0);
}

TEST_F(HookTest, WheelDeltaIsTheSignedHighWord) {
  status_->WheelSteps = 10;
  win::MSLLHOOKSTRUCT event{};
  event.mouseData = 0xFF88'1234;  // high word -120; the low word plays no part
  HookMouse(0, WM_MOUSEWHEEL, reinterpret_cast<LPARAM>(&event));
  EXPECT_EQ(Value(status_->WheelTotal), -120);
  EXPECT_EQ(Value(status_->WheelPos), 0);
}

TEST_F(HookTest, LoweredStepCountTakesEffectAtTheNextWheelEvent) {
  status_->WheelSteps = 10;
  status_->WheelPos = 1000;
  status_->NormWheel = 1.0 - 1000.0 / 1200;
  status_->WheelSteps = 5;
  EXPECT_EQ(Value(status_->WheelPos), 1000);
  Wheel(0);
  EXPECT_EQ(Value(status_->WheelPos), 600);
  EXPECT_DOUBLE_EQ(Value(status_->NormWheel), 0.0);
}

TEST_F(HookTest, ZeroStepCountNeverDividesByZero) {
  ASSERT_EQ(Value(status_->WheelSteps), 0);
  Wheel(120);
  EXPECT_EQ(Value(status_->WheelPos), 0);
  EXPECT_EQ(Value(status_->WheelTotal), 120);
  EXPECT_DOUBLE_EQ(Value(status_->NormWheel), 0.5);
}

TEST_F(HookTest, GenericModifiersFollowTheirLeftAndRightKeys) {
  Key(WM_KEYDOWN, vk::kLeftControl);
  Key(WM_KEYDOWN, vk::kRightControl);
  Key(WM_KEYUP, vk::kLeftControl);
  EXPECT_EQ(status_->Keys[vk::kLeftControl], 0);
  EXPECT_EQ(status_->Keys[vk::kRightControl], 1);
  EXPECT_EQ(status_->Keys[vk::kControl], 1);
  EXPECT_EQ(Value(status_->LastKey), vk::kLeftControl);

  Key(WM_SYSKEYDOWN, vk::kLeftAlt);
  EXPECT_EQ(status_->Keys[vk::kLeftAlt], 1);
  EXPECT_EQ(status_->Keys[vk::kAlt], 1);
  EXPECT_EQ(Value(status_->LastKey), vk::kLeftAlt);
  Key(WM_SYSKEYUP, vk::kLeftAlt);
  EXPECT_EQ(status_->Keys[vk::kAlt], 0);

  Key(WM_KEYDOWN, vk::kRightShift);
  Key(WM_KEYDOWN, vk::kLeftShift);
  Key(WM_KEYUP, vk::kLeftShift);
  EXPECT_EQ(status_->Keys[vk::kShift], 1);
  Key(WM_KEYUP, vk::kRightShift);
  EXPECT_EQ(status_->Keys[vk::kShift], 0);
}

TEST_F(HookTest, AnyKeyboardMessageRecomputesTheGenericModifiers) {
  status_->Keys[vk::kLeftShift] = 1;
  status_->Keys[vk::kControl] = 1;  // stale: neither Ctrl key is down
  const InputStatus before = Snapshot();
  EXPECT_EQ(Key(0x102 /* WM_CHAR */, 'A'), 0);
  EXPECT_EQ(status_->Keys[vk::kShift], 1);
  EXPECT_EQ(status_->Keys[vk::kControl], 0);
  EXPECT_EQ(status_->Keys[vk::kAlt], 0);
  EXPECT_EQ(Value(status_->LastKey), Value(before.LastKey));
  EXPECT_EQ(status_->Keys['A'], 0);
}

TEST_F(HookTest, OnlyTheLowWordOfTheKeyCodeCounts) {
  Key(WM_KEYDOWN, 0x0001'0041);
  EXPECT_EQ(status_->Keys['A'], 1);
  EXPECT_EQ(Value(status_->LastKey), 'A');
}

TEST_F(HookTest, KeyCodesOutsideTheTableAreNotRecorded) {
  Key(WM_KEYDOWN, 'B');
  const InputStatus before = Snapshot();
  for (std::uint32_t code : {256u, 300u, 0x7FFFu, 0x8000u, 0xFFFFu}) {
    SCOPED_TRACE(code);
    Key(WM_KEYDOWN, code);
    Key(WM_KEYUP, code);
    EXPECT_TRUE(SameBytes(Snapshot(), before));
  }
}

TEST_F(HookTest, RepeatedKeyDownsRewriteTheRecord) {
  Key(WM_KEYDOWN, 'Q');
  status_->LastKey = 0;  // as a key capture does
  Key(WM_KEYDOWN, 'Q');
  EXPECT_EQ(Value(status_->LastKey), 'Q');
  EXPECT_EQ(status_->Keys['Q'], 1);
}

TEST_F(HookTest, NoEventPressesEntryZero) {
  Key(WM_KEYDOWN, 0);
  Mouse(WM_LBUTTONDOWN);
  EXPECT_EQ(status_->Keys[0], 0);
}

}  // namespace
}  // namespace stickvane
