// Presses counted as they pass, and the taps a report sees from them.
#include <gtest/gtest.h>

#include "emulation/key_taps.h"
#include "emulation/press_counter.h"

namespace stickvane {
namespace {

PressCounter gCounter;
std::uint32_t CountOf(std::int32_t code) {
  return gCounter.Presses(code);
}

void Key(std::uint32_t code, bool down) {
  win::KBDLLHOOKSTRUCT record{};
  record.vkCode = code;
  gCounter.CountKey(down ? win::WM_KEYDOWN : win::WM_KEYUP, record);
}

TEST(KeyTapsTest, APressSinceTheLastTakeIsTappedForOneTakeWhateverItsLength) {
  gCounter = {};
  KeyTaps taps;
  Key('K', true);  // before the first take: no tap of any look's
  Key('K', false);
  taps.Take(CountOf);
  EXPECT_FALSE(taps.Any());

  Key('K', true);
  Key('K', false);
  EXPECT_TRUE(taps.Pending(CountOf));
  taps.Take(CountOf);
  EXPECT_TRUE(taps.Tapped('K'));
  EXPECT_FALSE(taps.Tapped('J'));
  taps.Take(CountOf);
  EXPECT_FALSE(taps.Tapped('K')) << "the next look sees the release";

  // Held across looks, with the keyboard's repeats: one press, seen once.
  Key('K', true);
  taps.Take(CountOf);
  Key('K', true);
  Key('K', true);
  EXPECT_FALSE(taps.Pending(CountOf));
  taps.Take(CountOf);
  EXPECT_FALSE(taps.Any());
  EXPECT_FALSE(taps.Tapped(0));
  EXPECT_FALSE(taps.Tapped(kKeyCount));
}

TEST(KeyTapsTest, TheGenericModifiersArePressedWithEitherOfTheirKeys) {
  struct Case {
    std::uint32_t left;
    std::uint32_t right;
    std::int32_t generic;
  };
  for (const Case& c : {Case{vk::kLeftAlt, vk::kRightAlt, vk::kAlt},
                        Case{vk::kLeftControl, vk::kRightControl, vk::kControl},
                        Case{vk::kLeftShift, vk::kRightShift, vk::kShift}}) {
    gCounter = {};
    Key(c.left, true);
    Key(c.right, true);  // still the same press of the generic key
    Key(c.left, false);
    Key(c.right, false);
    EXPECT_EQ(gCounter.Presses(c.generic), 1u) << c.generic;
    Key(c.right, true);
    Key(c.right, false);
    EXPECT_EQ(gCounter.Presses(c.generic), 2u) << c.generic;
    EXPECT_EQ(gCounter.Presses(static_cast<std::int32_t>(c.left)), 1u);
  }
}

}  // namespace
}  // namespace stickvane
