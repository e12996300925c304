// The hold a key capture has on the input that ended it: what a backend drops on its way to our
// windows, and what it lets through.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless_test.h"

namespace stickvane::ui {
namespace {

using InputHoldTest = HeadlessTest;

constexpr std::int32_t kLeftButton = 1;

struct Step {
  const char* what;
  UserInput input;
  bool button;
  std::int32_t code;
  bool swallowed;
};

void Play(Application& app, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(step.button ? app.SwallowsButton(step.input, step.code)
                          : app.SwallowsKey(step.input, step.code),
              step.swallowed);
  }
}

TEST_F(InputHoldTest, NothingIsDroppedWithoutAHold) {
  Play(app, {{"press", UserInput::Press, false, 'A', false},
             {"click", UserInput::Press, true, kLeftButton, false},
             {"release", UserInput::Release, false, 'A', false}});
}

TEST_F(InputHoldTest, OnlyTheKeyThatEndedTheCaptureIsHeldUntilItsRelease) {
  std::int32_t heard = 0;
  app.HoldUserInput([&heard] { return heard; });
  // A window got the key before the hooks heard of anything: it is the capture's.
  Play(app, {{"press before the hooks heard it", UserInput::Press, false, 'Z', true}});
  heard = 'Z';
  Play(app, {{"its repeat", UserInput::Press, false, 'Z', true},
             {"a click right after it", UserInput::Press, true, kLeftButton, false},
             {"and the click's release", UserInput::Release, true, kLeftButton, false},
             {"another key", UserInput::Press, false, 'X', false}});
  app.HoldInputOf('Z');
  EXPECT_EQ(app.HeldInput(), 'Z');
  Play(app, {{"the key's release", UserInput::Release, false, 'Z', true}});
  EXPECT_FALSE(app.UserInputHeld()) << "its release seen by a window ends the hold";
  EXPECT_EQ(app.HeldInput(), 0);
  Play(app, {{"a press again", UserInput::Press, false, 'Z', false},
             {"and its release", UserInput::Release, false, 'Z', false}});
}

TEST_F(InputHoldTest, AButtonReleasedOffOurWindowsHoldsNoLaterClick) {
  app.HoldUserInput([] { return kLeftButton; });
  Play(app, {{"the press on the capture window", UserInput::Press, true, kLeftButton, true}});
  app.HoldInputOf(kLeftButton);
  // The release went to no window of ours, and the tick has not ended the hold yet.
  Play(app, {{"the next click", UserInput::Press, true, kLeftButton, false},
             {"and its release", UserInput::Release, true, kLeftButton, false}});
  EXPECT_FALSE(app.UserInputHeld());
}

TEST_F(InputHoldTest, ThePressThatArrivesAfterTheHooksHeardItIsStillHeld) {
  // The hooks heard press and release before the window got the press.
  app.HoldUserInput([] { return kLeftButton; });
  app.HoldInputOf(kLeftButton);
  Play(app, {{"the late press", UserInput::Press, true, kLeftButton, true}});
  app.ReleaseUserInput();
  EXPECT_FALSE(app.UserInputHeld());
  Play(app, {{"the late release after the hold", UserInput::Release, true, kLeftButton, false}});
}

TEST_F(InputHoldTest, AReleaseStillOnItsWayEndsOnlyTheHoldItWasAskedFor) {
  headless::DeferSentInput(true);
  app.HoldUserInput([] { return 'A'; });
  app.HoldInputOf('A');
  app.ReleaseUserInput();  // waits for the input on its way
  app.HoldUserInput([] { return 'B'; });
  app.HoldInputOf('B');
  headless::DeliverSentInput();
  EXPECT_EQ(app.HeldInput(), 'B') << "the end of the hold of A ended the hold of B";
  app.ReleaseUserInput();
  EXPECT_TRUE(app.UserInputHeld()) << "ended before the input on its way arrived";
  headless::DeferSentInput(false);
  EXPECT_FALSE(app.UserInputHeld());
}

TEST_F(InputHoldTest, RepeatsAndDoubleClicksOfTheHeldInputStayHeld) {
  app.HoldUserInput([] { return kLeftButton; });
  Play(app, {{"the press that ends the capture", UserInput::Press, true, kLeftButton, true},
             {"its double-click", UserInput::Repeat, true, kLeftButton, true},
             {"its release", UserInput::Release, true, kLeftButton, true}});
  EXPECT_FALSE(app.UserInputHeld());

  app.HoldUserInput([] { return 'Z'; });
  Play(app, {{"the key's press", UserInput::Press, false, 'Z', true},
             {"an auto-repeat's release", UserInput::Repeat, false, 'Z', true},
             {"an auto-repeat's press", UserInput::Repeat, false, 'Z', true}});
  EXPECT_TRUE(app.UserInputHeld());
  Play(app, {{"the real release", UserInput::Release, false, 'Z', true}});
  EXPECT_FALSE(app.UserInputHeld());
}

TEST_F(InputHoldTest, ACaptureWhoseInputCameAndWentHoldsNothingAfterwards) {
  // The press and the release both reached a window while the capture still waited.
  app.HoldUserInput([] { return kLeftButton; });
  Play(app, {{"press", UserInput::Press, true, kLeftButton, true},
             {"release", UserInput::Release, true, kLeftButton, true}});
  app.HoldInputOf(kLeftButton);  // as the capture does once it sees the code
  EXPECT_FALSE(app.UserInputHeld());
  Play(app, {{"the next click", UserInput::Press, true, kLeftButton, false}});
}

}  // namespace
}  // namespace stickvane::ui
