// What only native windows show of the controls: the frame's place on the screen, the etched
// separator, the drop-down's height, a change of monitor DPI and keys from the real keyboard.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "controls_fixture.h"
#include "ui/win32/win32.h"
#include "win32_driver.h"

namespace stickvane::ui::toolkit_test {
namespace {

using win32::WindowOf;
using Win32ControlsTest = ControlsFixture;

TEST_F(Win32ControlsTest, FrameSitsWhereTheFormSaysAndTheSeparatorIsItsBottomLine) {
  const Rect outer = NativeBounds(WindowOf(form));
  EXPECT_EQ(outer.left, 20);
  EXPECT_EQ(outer.top, 30);
  // The separator is the etched line along the bevel's bottom edge.
  EXPECT_EQ(NativeBounds(WindowOf(bevel)), (Rect{10, 218, 571, 2}));
}

// Moved to a monitor at 150 %, the window gets WM_DPICHANGED: every control goes to 1.5 times
// its place and the font to 1.5 times its size; back at 100 % all is as before.
TEST_F(Win32ControlsTest, WindowFollowsTheDpiOfItsMonitor) {
  HWND frame = WindowOf(form);
  const auto scaled = [](const Rect& r, int dpi) {
    const int left = MulDiv(r.left, dpi, 96);
    const int top = MulDiv(r.top, dpi, 96);
    return Rect{left, top, MulDiv(r.left + r.width, dpi, 96) - left,
                MulDiv(r.top + r.height, dpi, 96) - top};
  };
  const auto fontHeight = [](HWND window) {
    LOGFONTA font{};
    GetObjectA(FontOf(window), sizeof font, &font);
    return font.lfHeight;
  };
  const std::vector<Control*> exact = {&pages, &group, &when, &edit, &spinner, &memo, &exit};
  for (const int dpi : {144, 96}) {
    SCOPED_TRACE(testing::Message() << dpi << " DPI");
    RECT suggested{40, 50, 40 + MulDiv(600, dpi, 96), 50 + MulDiv(398, dpi, 96)};
    SendMessageA(frame, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    RECT client;
    GetClientRect(frame, &client);
    EXPECT_EQ(client.right, MulDiv(600, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(398, dpi, 96));
    EXPECT_EQ(NativeBounds(frame).left, 40);
    EXPECT_EQ(NativeBounds(frame).top, 50);
    for (Control* control : exact) {
      EXPECT_EQ(NativeBounds(WindowOf(*control)), scaled(control->Bounds(), dpi))
          << control->Name();
    }
    EXPECT_EQ(fontHeight(WindowOf(exit)), -MulDiv(8, dpi, 72));
    EXPECT_EQ(fontHeight(WindowOf(row)), -MulDiv(8, dpi, 72));
    // The label measured its caption again in the new font.
    TEXTMETRICA metrics{};
    HDC dc = GetDC(WindowOf(row));
    HGDIOBJ old = SelectObject(dc, FontOf(WindowOf(row)));
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(WindowOf(row), dc);
    EXPECT_NEAR(NativeBounds(WindowOf(row)).height, metrics.tmHeight, 1);
  }
}

TEST_F(Win32ControlsTest, OpenConditionListShowsAllItems) {
  HWND box = WindowOf(when);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(box, &info));
  SendMessageA(box, CB_SHOWDROPDOWN, TRUE, 0);
  RECT list;
  GetClientRect(info.hwndList, &list);
  const auto itemHeight = static_cast<int>(SendMessageA(box, CB_GETITEMHEIGHT, 0, 0));
  EXPECT_GE(list.bottom, 26 * itemHeight);
  SendMessageA(box, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(Win32ControlsTest, KeysTypedAtTheKeyboardReachTheFocusedEdit) {
  SetForegroundWindow(WindowOf(form));
  SetFocus(WindowOf(edit));
  edit.SetText("7");
  editChanges = 0;
  const auto press = [](WORD vk) {
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = vk;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof keys[0]);
  };
  press('3');
  press(VK_BACK);
  press('A');
  const DWORD deadline = GetTickCount() + 5000;
  while (edit.Text() != "73" && GetTickCount() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    Pump();
  }
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(edit.Text(), "73");
  EXPECT_EQ(editChanges, 1);
}

}  // namespace
}  // namespace stickvane::ui::toolkit_test
