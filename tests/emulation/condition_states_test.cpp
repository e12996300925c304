#include "emulation/condition_states.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace stickvane {
namespace {

// Entries expected to read 1.0 with no key down: "always" and every "free" condition.
std::set<int> IdleConditions() {
  std::set<int> held{0};
  for (int k = 1; k < kConditionCount; k += 2) held.insert(k);
  return held;
}

void ExpectHeld(const ConditionStates& conditions, const std::set<int>& held) {
  for (int k = 0; k < kConditionCount; ++k) {
    EXPECT_EQ(conditions[k], held.contains(k) ? 1.0 : 0.0) << "condition " << k;
  }
}

TEST(PrepareShifts, NoKeyDownHoldsAlwaysAndEveryFreeCondition) {
  InputStatus status{};
  status.NormX = 0.25;
  status.NormY = 0.75;
  status.NormWheel = 1.0;
  // Left over from an earlier call: every entry must be rewritten.
  ConditionStates conditions;
  conditions.fill(7.0);
  SourceValues sources{};

  PrepareShifts(status, conditions, sources);

  ExpectHeld(conditions, IdleConditions());
  EXPECT_EQ(sources, (SourceValues{0.25, 0.75, 1.0}));
}

TEST(PrepareShifts, EachTestedKeyFlipsOnlyItsOwnPair) {
  for (std::size_t m = 0; m < kConditionKeys.size(); ++m) {
    InputStatus status{};
    // Any non-zero byte counts as down.
    status.Keys[kConditionKeys[m]] = 0x80;
    ConditionStates conditions{};
    SourceValues sources{};

    PrepareShifts(status, conditions, sources);

    auto held = IdleConditions();
    held.erase(static_cast<int>(2 * m + 1));
    held.insert(static_cast<int>(2 * m + 2));
    SCOPED_TRACE(testing::Message() << "key " << kConditionKeys[m]);
    ExpectHeld(conditions, held);
  }
}

// Keys as the hook leaves them, generic Ctrl/Alt/Shift entries included. `pressed` lists the
// "pressed" conditions that hold; their "free" partners must then read 0.0.
TEST(PrepareShifts, RealKeyCombinations) {
  struct Case {
    const char* name;
    std::initializer_list<int> down;
    std::initializer_list<int> pressed;
  };
  const Case cases[] = {
      // Any Ctrl and left Ctrl pressed; right Ctrl stays free.
      {"left Ctrl", {vk::kLeftControl, vk::kControl}, {8, 10}},
      // Left button, any Alt and right Alt pressed; left Alt stays free.
      {"right Alt with left button", {vk::kRightAlt, vk::kAlt, vk::kLeftButton}, {2, 14, 18}},
  };
  for (const Case& c : cases) {
    InputStatus status{};
    for (int code : c.down) status.Keys[code] = 1;
    ConditionStates conditions{};
    SourceValues sources{};

    PrepareShifts(status, conditions, sources);

    auto held = IdleConditions();
    for (int k : c.pressed) {
      held.erase(k - 1);
      held.insert(k);
    }
    SCOPED_TRACE(c.name);
    ExpectHeld(conditions, held);
  }
}

}  // namespace
}  // namespace stickvane
