// The controls as native windows under Wine: where they sit, and what the user's keys and
// clicks do to them, sent as the system would send them.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/bevel.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/string_grid.h"
#include "ui/up_down.h"
#include "ui/win32/win32.h"

namespace stickvane::ui {
namespace {

using win32::WindowOf;

// A window's place inside its parent's client area (a top-level window's on the screen).
Rect NativeBounds(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  if (HWND parent = GetParent(window);
      parent != nullptr && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) {
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::string Text(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// A main window with a page of the program's mapping row, its wheel line, a memo and a
// button row, at the program's sizes.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    form.SetCaption("Stickvane");
    form.SetBounds(20, 30, 600, 398);
    form.SetShowHint(true);
    application.SetMainForm(&form);
    application.SetHintPause(500);
    application.SetHintHidePause(5000);
    application.SetHintShortCuts(true);

    pages.SetBounds(0, 0, 600, 375);
    pages.SetStyle(TabStyle::Buttons);
    group.SetBounds(0, 0, 592, 344);
    group.SetCaption("When mouse moves to left...");

    row.SetBounds(10, 18, 12, 13);
    row.SetCaption("1)");
    when.SetBounds(25, 15, 190, 21);
    when.SetDropDownCount(36);
    std::vector<std::string> conditions;
    for (int i = 0; i < 26; ++i) conditions.push_back("Condition " + std::to_string(i));
    when.SetItems(conditions);
    edit.SetBounds(490, 15, 30, 21);
    edit.OnKeyPress = [](Component*, char& key) {
      if (key < '0' || key > '9') key = '\0';
    };
    edit.OnChange = [this](Component*) { ++editChanges; };
    spinner.SetBounds(520, 15, 20, 21);
    spinner.SetRange(1, 400);
    spinner.SetPosition(100);
    spinner.SetAssociate(&edit);
    bevel.SetBounds(10, 210, 571, 10);
    bevel.SetShape(BevelShape::BottomLine);
    memo.SetBounds(5, 250, 581, 90);
    memo.SetReadOnly(true);
    memo.SetTabStop(false);
    memo.SetScrollBars(ScrollBars::Vertical);
    memo.AddLine("First paragraph.");
    memo.AddLine("Second paragraph.");

    load.SetBounds(5, 375, 90, 20);
    load.SetCaption("&Load config");
    load.SetHint("Load configuration from file");
    load.OnClick = [this](Component*) { clicks.push_back("load"); };
    apply.SetBounds(385, 375, 90, 20);
    apply.SetCaption("&Apply config");
    apply.SetVisible(false);
    apply.OnClick = [this](Component*) { clicks.push_back("apply"); };
    exit.SetBounds(505, 375, 90, 20);
    exit.SetCaption("E&xit emulation");
    exit.OnClick = [this](Component*) { clicks.push_back("exit"); };

    form.Show();
    backend::ProcessMessages();
    editChanges = 0;
  }

  void Pump() { backend::ProcessMessages(); }

  Application application;
  Form form{"frmMain"};
  PageControl& pages = form.Add<PageControl>("pgxMain");
  TabSheet& first = pages.AddPage("tabHorisontal", "Mouse Horisontal");
  TabSheet& about = pages.AddPage("tabAbout", "About");
  GroupBox& group = first.Add<GroupBox>("grpHorisontal");
  Label& row = group.Add<Label>("lblLeft1");
  ComboBox& when = group.Add<ComboBox>("cbxLeft1When");
  Edit& edit = group.Add<Edit>("edtLeft1Effect");
  UpDown& spinner = group.Add<UpDown>("updnLeft1");
  Bevel& bevel = group.Add<Bevel>("bvlWheelSeparator");
  Memo& memo = group.Add<Memo>("memHorisontal");
  SpeedButton& load = form.Add<SpeedButton>("sbnConfigLoad");
  SpeedButton& apply = form.Add<SpeedButton>("sbnConfigApply");
  SpeedButton& exit = form.Add<SpeedButton>("sbnExit");
  int editChanges = 0;
  std::vector<std::string> clicks;
};

TEST_F(ControlsTest, WindowsSitExactlyAtTheControlsBounds) {
  HWND frame = WindowOf(form);
  RECT client;
  GetClientRect(frame, &client);
  EXPECT_EQ(client.right, 600);
  EXPECT_EQ(client.bottom, 398);
  const Rect outer = NativeBounds(frame);
  EXPECT_EQ(outer.left, 20);
  EXPECT_EQ(outer.top, 30);
  const LONG style = GetWindowLongA(frame, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

  const std::vector<Control*> exact = {&pages, &first,   &group, &row,  &when,
                                       &edit,  &spinner, &memo,  &load, &exit};
  for (Control* control : exact) {
    EXPECT_EQ(NativeBounds(WindowOf(*control)), control->Bounds()) << control->Name();
  }
  EXPECT_EQ(pages.Page(0).Bounds(), pages.PageArea());
  // A label that sizes itself takes its caption's size, and the layer knows it.
  EXPECT_GT(row.Width(), 0);
  EXPECT_GT(row.Height(), 0);
  // The separator is the etched line along the bevel's bottom edge.
  EXPECT_EQ(NativeBounds(WindowOf(bevel)), (Rect{10, 218, 571, 2}));
}

// Moved to a monitor at 150 %, the window gets WM_DPICHANGED: every control goes to 1.5 times
// its place and the font to 1.5 times its size; back at 100 % all is as before.
TEST_F(ControlsTest, WindowFollowsTheDpiOfItsMonitor) {
  HWND frame = WindowOf(form);
  const auto scaled = [](const Rect& r, int dpi) {
    const int left = MulDiv(r.left, dpi, 96);
    const int top = MulDiv(r.top, dpi, 96);
    return Rect{left, top, MulDiv(r.left + r.width, dpi, 96) - left,
                MulDiv(r.top + r.height, dpi, 96) - top};
  };
  const auto fontHeight = [](HWND window) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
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
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(WindowOf(row), WM_GETFONT, 0, 0)));
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(WindowOf(row), dc);
    EXPECT_NEAR(NativeBounds(WindowOf(row)).height, metrics.tmHeight, 1);
  }
}

TEST_F(ControlsTest, OpenConditionListShowsAllItems) {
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

TEST_F(ControlsTest, TypedCharactersPassTheFilter) {
  HWND native = WindowOf(edit);
  struct Case {
    const char* what;
    bool selectAll;
    std::vector<WPARAM> chars;
    std::string text;
    int changes;
  };
  const Case cases[] = {
      {"digit", false, {'5'}, "1005", 1},
      {"letter, minus, blank, Backspace", false, {'a', '-', ' ', '\b'}, "100", 0},
      {"Backspace with a selection", true, {'\b'}, "100", 0},
      {"a digit replaces the selection", true, {'2'}, "2", 1},
  };
  for (const Case& c : cases) {
    edit.SetText("100");
    if (c.selectAll) edit.SelectAll();
    editChanges = 0;
    for (WPARAM ch : c.chars) SendMessageA(native, WM_CHAR, ch, 1);
    Pump();
    EXPECT_EQ(edit.Text(), c.text) << c.what;
    EXPECT_EQ(Text(native), c.text) << c.what;
    EXPECT_EQ(editChanges, c.changes) << c.what;
  }
  // The spinner followed the typed number within its range.
  EXPECT_EQ(spinner.Position(), 2);
}

TEST_F(ControlsTest, DeleteKeyDeletesAndTextFromCodeIsNotTakenForTyping) {
  HWND native = WindowOf(edit);
  edit.SetText("250");
  EXPECT_EQ(editChanges, 1);  // once, not again through the EDIT's own notice
  EXPECT_EQ(Text(native), "250");
  edit.SetSelection(0, 0);
  SendMessageA(native, WM_KEYDOWN, VK_DELETE, 1);
  SendMessageA(native, WM_KEYUP, VK_DELETE, 1);
  EXPECT_EQ(edit.Text(), "50");
  EXPECT_EQ(editChanges, 2);
  EXPECT_EQ(spinner.Position(), 50);
}

TEST_F(ControlsTest, ArrowKeysAndArrowClicksStepTheSpinnerWithinItsRange) {
  HWND arrows = WindowOf(spinner);
  RECT rect;
  GetClientRect(arrows, &rect);
  const auto click = [&](bool up) {
    const LPARAM at = MAKELPARAM(rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4);
    SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(arrows, WM_LBUTTONUP, 0, at);
    Pump();
  };
  struct Case {
    int start;
    bool up;
    int expected;
  };
  for (const Case& c :
       {Case{400, true, 400}, Case{400, false, 399}, Case{1, false, 1}, Case{1, true, 2}}) {
    spinner.SetPosition(c.start);
    editChanges = 0;
    click(c.up);
    EXPECT_EQ(spinner.Position(), c.expected) << c.start << (c.up ? " up" : " down");
    EXPECT_EQ(edit.Text(), std::to_string(c.expected));
    EXPECT_EQ(editChanges, c.start == c.expected ? 0 : 1);
  }
  spinner.SetPosition(100);
  SendMessageA(WindowOf(edit), WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(edit.Text(), "101");
  SendMessageA(WindowOf(edit), WM_KEYDOWN, VK_DOWN, 1);
  SendMessageA(WindowOf(edit), WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(edit.Text(), "99");
}

TEST_F(ControlsTest, KeysTypedAtTheKeyboardReachTheFocusedEdit) {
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

TEST_F(ControlsTest, SelectionInCodeRaisesNothingAndTheUsersSelectionDoes) {
  HWND box = WindowOf(when);
  int changes = 0;
  when.OnChange = [&](Component*) { ++changes; };
  when.SetItemIndex(3);
  Pump();
  EXPECT_EQ(SendMessageA(box, CB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(changes, 0);
  SendMessageA(box, WM_KEYDOWN, VK_DOWN, 1);  // the user moves to the next item
  Pump();
  EXPECT_EQ(when.ItemIndex(), 4);
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, AltWithALetterClicksAShowingButtonOnly) {
  struct Case {
    WPARAM letter;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {{'l', {"load"}}, {'L', {"load"}}, {'x', {"exit"}}, {'a', {}}, {'q', {}}};
  for (const Case& c : cases) {
    clicks.clear();
    // As TranslateMessage makes it from Alt and the key, to whichever window has the focus.
    PostMessageA(WindowOf(edit), WM_SYSCHAR, c.letter, 1 << 29);
    Pump();
    EXPECT_EQ(clicks, c.clicks) << static_cast<char>(c.letter);
  }
  clicks.clear();
  SendMessageA(WindowOf(load), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, std::vector<std::string>{"load"});
}

TEST_F(ControlsTest, ClickOnATabShowsItsPage) {
  HWND tabs = WindowOf(pages);
  int changes = 0;
  pages.OnChange = [&](Component*) { ++changes; };
  RECT tab;
  ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab)));
  const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(tabs, WM_LBUTTONUP, 0, at);
  Pump();
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(IsWindowVisible(WindowOf(pages.Page(0))));
  EXPECT_TRUE(IsWindowVisible(WindowOf(pages.Page(1))));
  pages.SetActivePageIndex(0);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, HintsAreToolTipsWithTheirShortcutAndTimings) {
  HWND tips = win32::ToolTipsOf(form);
  ASSERT_NE(tips, nullptr);
  char text[256] = {};
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = GetParent(WindowOf(load));
  tool.uId = reinterpret_cast<UINT_PTR>(WindowOf(load));
  tool.lpszText = text;
  SendMessageA(tips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(text, "Load configuration from file (Alt+L)");
  EXPECT_EQ(SendMessageA(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
  EXPECT_EQ(SendMessageA(tips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 5000);
}

TEST_F(ControlsTest, MemoShowsOneParagraphPerLineReadOnly) {
  HWND native = WindowOf(memo);
  EXPECT_EQ(Text(native), "First paragraph.\r\nSecond paragraph.");
  const LONG style = GetWindowLongA(native, GWL_STYLE);
  EXPECT_TRUE(style & ES_READONLY);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_FALSE(style & (ES_AUTOHSCROLL | WS_TABSTOP));
  SendMessageA(native, WM_CHAR, 'x', 1);
  EXPECT_EQ(Text(native), "First paragraph.\r\nSecond paragraph.");
}

TEST_F(ControlsTest, CloseBoxEndsTheProgramOnlyFromTheMainForm) {
  Form helper("frmScanKey");
  helper.SetBorder(FormBorder::None);
  helper.SetStayOnTop(true);
  helper.SetBounds(100, 100, 200, 100);
  helper.Show();
  HWND popup = WindowOf(helper);
  EXPECT_TRUE(GetWindowLongA(popup, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(NativeBounds(popup), helper.Bounds());
  SendMessageA(popup, WM_CLOSE, 0, 0);
  EXPECT_FALSE(helper.Visible());
  EXPECT_FALSE(IsWindowVisible(popup));
  EXPECT_FALSE(application.Terminated());
  SendMessageA(WindowOf(form), WM_CLOSE, 0, 0);
  EXPECT_TRUE(application.Terminated());
  EXPECT_TRUE(IsWindow(WindowOf(form)));  // destroyed with the form object, not by the close
}

}  // namespace
}  // namespace stickvane::ui
