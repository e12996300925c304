// The main window of Stickvane.exe driven as a user drives it: tabs clicked, a list opened and
// picked from with the keyboard, digits typed, Alt with a letter, a key captured; what the
// controls show is read back through their own messages, and what the changes do is seen in
// the joystick reports.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "driver_fixture.h"

namespace stickvane::e2e {
namespace {

enum Axis { kRoll = 0, kYaw = 3 };

constexpr char kButton2Group[] = "Joystick Button 2 is emulated by any of...";

TEST_F(StickvaneWindow, OpensOnAboutAndEachTabShowsItsPage) {
  EXPECT_EQ(window_.ActiveTab(), kAboutPage);
  const HWND about = window_.VisiblePage();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(GetWindow(about, GW_CHILD), nullptr) << "the About page has controls";

  struct Page {
    int tab;
    const char* caption;  // of a group box only this page has
  };
  const Page pages[] = {
      {0, kMappingGroups[0]},
      {1, kMappingGroups[1]},
      {2, kMappingGroups[2]},
      {3, "Joystick Button 1 is emulated by any of..."},
      {4, "Set mouse position to screen width centre by hitting ANY of defined buttons..."},
      {5, "Mouse State"},
      {6, "A game's profile is in force while the game runs"},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.caption);
    ASSERT_TRUE(window_.ClickTab(input_, page.tab));
    const HWND shown = window_.VisiblePage();
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(shown, window_.PageWith(page.caption));
  }
  ASSERT_TRUE(window_.ClickTab(input_, kAboutPage));
  EXPECT_EQ(window_.VisiblePage(), about);
}

TEST_F(StickvaneWindow, AConditionPickedFromTheListTakesEffectAtOnce) {
  ASSERT_TRUE(window_.ClickTab(input_, 0));
  // Row 1 moves yaw with the pointer always, row 2 roll while the left button is free.
  const MappingRow row1 = window_.Row(kMappingGroups[0], 1);
  ASSERT_NE(row1.condition, nullptr);
  ASSERT_EQ(ComboSelection(row1.condition), 1);
  ASSERT_EQ(ComboSelection(row1.action), 7);
  const int x = ScreenWidth() / 4;
  const int y = ScreenHeight() / 2;

  struct Pick {
    int item;
    std::vector<WORD> keys;  // typed into the open list; none: the item is clicked
    std::int32_t yaw;        // with the pointer at a quarter of the screen's width
    int action;              // the row's action box then
  };
  const Pick picks[] = {
      {3, {}, kAxisAtCentre, 7},  // while the left button is pressed: not now
      {1, {VK_UP, VK_UP, VK_RETURN}, kAxisAtQuarter, 7},  // always
      {0, {VK_HOME, VK_RETURN}, kAxisAtCentre, 0},        // the empty item switches the row off
  };
  for (const Pick& pick : picks) {
    SCOPED_TRACE(testing::Message() << "item " << pick.item);
    ASSERT_TRUE(OpenList(input_, row1.condition)) << "the list did not open";
    if (pick.keys.empty()) {
      ASSERT_TRUE(ClickListItem(input_, row1.condition, pick.item));
    } else {
      ASSERT_TRUE(TypeKeys(input_, pick.keys));
    }
    ASSERT_TRUE(WaitUntil([&] { return !ComboDroppedDown(row1.condition); }, kEventTimeoutMs))
        << "the list stayed open";
    EXPECT_EQ(ComboSelection(row1.condition), pick.item);
    EXPECT_EQ(ComboSelection(row1.action), pick.action);
    ASSERT_TRUE(MovePointer(input_, x, y));
    JoystickReport last{};
    EXPECT_TRUE(WaitForReport([&](const JoystickReport& r) {
      last = r;
      return AnalogOf(r, kRoll) == kAxisAtQuarter && AnalogOf(r, kYaw) == pick.yaw;
    })) << "the last report: roll "
        << AnalogOf(last, kRoll) << ", yaw " << AnalogOf(last, kYaw);
  }
}

TEST_F(StickvaneWindow, PercentEditTakesDigitsOnly) {
  ASSERT_TRUE(window_.ClickTab(input_, 0));
  const HWND percent = window_.Row(kMappingGroups[0], 1).percent;
  ASSERT_NE(percent, nullptr);
  ASSERT_EQ(ControlText(percent), "100");
  ASSERT_TRUE(ClickCentre(input_, percent));

  struct Typing {
    std::vector<WORD> keys;
    const char* text;
  };
  const Typing typing[] = {
      // Letters, a minus, a blank and Backspace are dropped.
      {{VK_END, 'A', VK_OEM_MINUS, VK_SPACE, VK_BACK}, "100"},
      // The Delete key deletes, a digit goes in at the caret.
      {{VK_HOME, VK_DELETE, '2'}, "200"},
      // The arrows step the spinner.
      {{VK_DOWN}, "199"},
  };
  for (const Typing& step : typing) {
    SCOPED_TRACE(step.text);
    ASSERT_TRUE(TypeKeys(input_, step.keys));
    EXPECT_TRUE(WaitUntil([&] { return ControlText(percent) == step.text; }, kEventTimeoutMs))
        << "the edit shows \"" << ControlText(percent) << "\"";
  }
}

TEST_F(StickvaneWindow, AltWithALetterPressesTheBottomRowButton) {
  ASSERT_TRUE(window_.ClickTab(input_, 0));
  const std::vector<HWND> boxes = window_.MappingBoxes();
  ASSERT_EQ(boxes.size(), 48u);
  const MappingRow row1 = window_.Row(kMappingGroups[0], 1);
  const MappingRow row3 = window_.Row(kMappingGroups[0], 3);
  const HWND button1 = window_.DefineButton("Joystick Button 1 is emulated by any of...", 5);
  ASSERT_NE(button1, nullptr);
  ASSERT_EQ(ControlText(row3.percent), "25");

  ASSERT_TRUE(PressAltWith(input_, 'Z'));
  EXPECT_TRUE(WaitUntil([&] { return ControlText(button1) == "<not defined>"; }, kEventTimeoutMs));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(ComboSelection(boxes[i]), 0) << "box " << i;
  }
  EXPECT_EQ(ControlText(row3.percent), "100");

  ASSERT_TRUE(PressAltWith(input_, 'D'));
  EXPECT_TRUE(WaitUntil([&] { return ControlText(button1) == "(Button3)"; }, kEventTimeoutMs));
  EXPECT_EQ(ComboSelection(row1.condition), 1);
  EXPECT_EQ(ComboSelection(row1.action), 7);
  EXPECT_EQ(ComboSelection(row3.condition), 3);
  EXPECT_EQ(ControlText(row3.percent), "25");
}

HWND VisibleCaptureWindow() {
  const HWND window = FindWindowA("StickvaneForm", "Assign joystick button...");
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

TEST_F(StickvaneWindow, ACaptureNamesTheNextKeyAndBindsIt) {
  ASSERT_TRUE(window_.ClickTab(input_, 3));
  struct Capture {
    int left;  // of the slot's define button
    WORD key;
    const char* caption;
  };
  // Escape is captured like any key, never a way out.
  const Capture captures[] = {{5, 'Q', "(Q)"}, {155, VK_ESCAPE, "(Esc)"}};
  for (const Capture& capture : captures) {
    SCOPED_TRACE(capture.caption);
    const HWND button = window_.DefineButton(kButton2Group, capture.left);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(ControlText(button), "<not defined>");
    ASSERT_TRUE(ClickCentre(input_, button));

    HWND capturing = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return (capturing = VisibleCaptureWindow()) != nullptr; }, kEventTimeoutMs))
        << "no capture window";
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(capturing, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrA(capturing, GWL_EXSTYLE));
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0u) << "the capture window has a frame";
    EXPECT_NE(exStyle & WS_EX_TOPMOST, 0u) << "the capture window is not on top";
    RECT client{};
    GetClientRect(capturing, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
    // Centred over the main window as it stands, title bar and frame included.
    RECT main{};
    RECT own{};
    GetWindowRect(window_.Handle(), &main);
    GetWindowRect(capturing, &own);
    EXPECT_LE(std::abs((main.left + main.right) - (own.left + own.right)), 2);
    EXPECT_LE(std::abs((main.top + main.bottom) - (own.top + own.bottom)), 2);
    // Nothing changes until the key comes.
    Sleep(kQuietPeriodMs);
    EXPECT_EQ(ControlText(button), "<not defined>");
    EXPECT_NE(VisibleCaptureWindow(), nullptr);

    ASSERT_TRUE(input_.PressKey(capture.key));
    EXPECT_TRUE(WaitUntil([&] { return ControlText(button) == capture.caption; }, kEventTimeoutMs))
        << "the button reads \"" << ControlText(button) << "\"";
    EXPECT_TRUE(WaitUntil([] { return VisibleCaptureWindow() == nullptr; }, kEventTimeoutMs))
        << "the capture window stayed";
    ASSERT_TRUE(input_.ReleaseKey(capture.key));
  }

  // Q now holds joystick button 2.
  ASSERT_TRUE(input_.PressKey('Q'));
  EXPECT_TRUE(WaitForReport([](const JoystickReport& r) { return DigitalOf(r, 1) == 1; }));
  ASSERT_TRUE(input_.ReleaseKey('Q'));
  EXPECT_TRUE(WaitForReport([](const JoystickReport& r) { return DigitalOf(r, 1) == 0; }));
}

// Only the input that ended a capture belongs to it: a click right after the key, with the key
// still down, turns the page; a capture ended by a click on the capture window whose release
// comes off every window leaves the next click on a tab working.
TEST_F(StickvaneWindow, TheInputAfterTheEndOfACaptureReachesTheWindow) {
  ASSERT_TRUE(window_.ClickTab(input_, 3));
  HWND button = window_.DefineButton(kButton2Group, 5);
  ASSERT_TRUE(ClickCentre(input_, button));
  ASSERT_TRUE(WaitUntil([] { return VisibleCaptureWindow() != nullptr; }, kEventTimeoutMs));
  ASSERT_TRUE(input_.PressKey('Z'));
  ASSERT_TRUE(WaitUntil([&] { return ControlText(button) == "(Z)"; }, kEventTimeoutMs));
  ASSERT_TRUE(window_.ClickTab(input_, 4)) << "the click after Z was lost";
  ASSERT_TRUE(input_.ReleaseKey('Z'));

  ASSERT_TRUE(window_.ClickTab(input_, 3));
  button = window_.DefineButton(kButton2Group, 5);
  ASSERT_TRUE(ClickCentre(input_, button));
  HWND capturing = nullptr;
  ASSERT_TRUE(
      WaitUntil([&] { return (capturing = VisibleCaptureWindow()) != nullptr; }, kEventTimeoutMs));
  RECT own{};
  GetWindowRect(capturing, &own);
  ASSERT_TRUE(input_.MoveTo((own.left + own.right) / 2, (own.top + own.bottom) / 2));
  ASSERT_TRUE(input_.PressLeft());
  ASSERT_TRUE(WaitUntil([&] { return ControlText(button) == "(Button1)"; }, kEventTimeoutMs));
  RECT main{};
  GetWindowRect(window_.Handle(), &main);
  ASSERT_TRUE(input_.MoveTo(main.right + 20, main.bottom + 20));
  ASSERT_TRUE(input_.ReleaseLeft());
  EXPECT_TRUE(window_.ClickTab(input_, 5)) << "the click after the capture was lost";
}

// What the window holds, read back through the controls: every assignment caption of the
// buttons page, every list box's pick and the active page.
struct WindowState {
  std::vector<std::string> captions;
  std::vector<int> picks;
  int page = -1;
  bool operator==(const WindowState&) const = default;
};

class StateReader {
 public:
  // Finds the controls once; looking them up is far slower than reading them.
  StateReader(const MainWindow& window, HWND skipped) : window_(window) {
    for (int group = 1; group <= 8; ++group) {
      const std::string caption =
          "Joystick Button " + std::to_string(group) + " is emulated by any of...";
      for (const int left : {5, 155, 300, 445}) {
        const HWND button = window.DefineButton(caption.c_str(), left);
        if (button != skipped) buttons_.push_back(button);
      }
    }
    boxes_ = window.MappingBoxes();
  }

  WindowState Read() const {
    WindowState state;
    for (const HWND button : buttons_) state.captions.push_back(ControlText(button));
    for (const HWND box : boxes_) state.picks.push_back(ComboSelection(box));
    state.page = window_.ActiveTab();
    return state;
  }

 private:
  const MainWindow& window_;
  std::vector<HWND> buttons_;
  std::vector<HWND> boxes_;
};

// The key that ends a capture belongs to it: the letters of the bottom row's accelerators
// click nothing ("&Zero config" would clear every binding, "E&xit emulation" end the program),
// Space and Enter press no button and start no second capture, Tab and the arrows move neither
// the focus nor the page.
TEST_F(StickvaneWindow, TheKeyThatEndsACaptureActsOnNothingElse) {
  ASSERT_TRUE(window_.ClickTab(input_, 3));
  const HWND button = window_.DefineButton(kButton2Group, 445);
  ASSERT_NE(button, nullptr);
  const StateReader reader(window_, button);
  const WindowState before = reader.Read();
  ASSERT_EQ(before.page, 3);
  ASSERT_EQ(before.captions.size(), 31u);
  struct Key {
    WORD key;
    const char* caption;
  };
  const Key keys[] = {
      {'Z', "(Z)"},           {'X', "(X)"},         {'D', "(D)"},      {VK_SPACE, "(Space)"},
      {VK_RETURN, "(Enter)"}, {VK_ESCAPE, "(Esc)"}, {VK_TAB, "(Tab)"}, {VK_RIGHT, "(Right)"},
      {VK_LEFT, "(Left)"},    {VK_DOWN, "(Down)"},  {'Q', "(Q)"}};
  for (const Key& key : keys) {
    SCOPED_TRACE(key.caption);
    ASSERT_TRUE(ClickCentre(input_, button));
    ASSERT_TRUE(WaitUntil([] { return VisibleCaptureWindow() != nullptr; }, kEventTimeoutMs))
        << "no capture window";
    ASSERT_TRUE(input_.PressKey(key.key));
    ASSERT_TRUE(input_.ReleaseKey(key.key));
    EXPECT_TRUE(WaitUntil([&] { return ControlText(button) == key.caption; }, kEventTimeoutMs))
        << "the button reads \"" << ControlText(button) << "\"";
    // Whatever the key could still set off has had time to show.
    Sleep(kQuietPeriodMs);
    ASSERT_FALSE(program_.HasExited()) << "the key ended the program";
    EXPECT_EQ(VisibleCaptureWindow(), nullptr) << "a second capture started";
    EXPECT_EQ(ControlText(button), key.caption);
    const WindowState after = reader.Read();
    EXPECT_EQ(after.page, before.page);
    EXPECT_EQ(after.captions, before.captions);
    EXPECT_EQ(after.picks, before.picks);
  }
}

// A speed button never takes the keyboard focus, so no key typed after a click (Space, Enter)
// reaches it.
TEST_F(StickvaneWindow, AClickedButtonDoesNotTakeTheFocus) {
  ASSERT_TRUE(window_.ClickTab(input_, 3));
  const HWND button = window_.DefineButton(kButton2Group, 300);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(ClickCentre(input_, button));
  ASSERT_TRUE(WaitUntil([] { return VisibleCaptureWindow() != nullptr; }, kEventTimeoutMs));
  ASSERT_TRUE(input_.PressKey('K'));
  ASSERT_TRUE(input_.ReleaseKey('K'));
  ASSERT_TRUE(WaitUntil([&] { return ControlText(button) == "(K)"; }, kEventTimeoutMs));
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(window_.Handle(), nullptr), &info));
  EXPECT_NE(info.hwndFocus, button) << "the define button holds the focus";
  // Space now goes to whatever has the focus, which is no button.
  ASSERT_TRUE(input_.PressKey(VK_SPACE));
  ASSERT_TRUE(input_.ReleaseKey(VK_SPACE));
  Sleep(kQuietPeriodMs);
  EXPECT_EQ(VisibleCaptureWindow(), nullptr) << "Space started a capture";
}

}  // namespace
}  // namespace stickvane::e2e
