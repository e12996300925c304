// The application's hold on the user's input: what a backend drops on its way to our windows.
#include <gtest/gtest.h>

#include <vector>

#include "headless_test.h"

namespace stickvane::ui {
namespace {

using InputHoldTest = HeadlessTest;

struct Step {
  const char* what;
  UserInput input;
  long id;
  bool swallowed;
};

void Play(Application& app, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(app.SwallowsUserInput(step.input, step.id), step.swallowed);
  }
}

TEST_F(InputHoldTest, NothingIsDroppedWithoutAHold) {
  Play(app, {{"press", UserInput::Press, 'A', false},
             {"wheel", UserInput::Other, 0, false},
             {"release", UserInput::Release, 'A', false}});
}

TEST_F(InputHoldTest, AKeyPressedWhileHeldStaysHeldUntilItsRelease) {
  app.HoldUserInput();
  Play(app, {{"press while held", UserInput::Press, 'Z', true},
             {"wheel while held", UserInput::Other, 0, true},
             {"release of a key pressed before the hold", UserInput::Release, 'Q', true}});
  app.ReleaseUserInput();
  Play(app, {{"its repeat after the hold", UserInput::Press, 'Z', true},
             {"another key", UserInput::Press, 'X', false},
             {"wheel after the hold", UserInput::Other, 0, false},
             {"its release", UserInput::Release, 'Z', true},
             {"a press again", UserInput::Press, 'Z', false},
             {"and its release", UserInput::Release, 'Z', false}});
}

}  // namespace
}  // namespace stickvane::ui
