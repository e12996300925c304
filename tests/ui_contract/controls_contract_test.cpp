// The controls against each toolkit's native ones: where they sit, and what the user's keys and
// clicks do to them against what program code does.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls_fixture.h"
#include "ui/control_peer.h"

namespace stickvane::ui::toolkit_test {
namespace {

using ControlsContract = ControlsFixture;

void ForEachControl(const Control& control, const std::function<void(const Control&)>& visit) {
  visit(control);
  for (const auto& child : control.Children()) ForEachControl(*child, visit);
}

TEST_F(ControlsContract, ControlsSitExactlyAtTheirBoundsInAFixedWindow) {
  const WindowFrame frame = driver->Frame(form);
  EXPECT_EQ(frame.clientWidth, 600);
  EXPECT_EQ(frame.clientHeight, 398);
  EXPECT_FALSE(frame.resizable);
  EXPECT_TRUE(frame.closeBox);
  EXPECT_FALSE(frame.minimizeBox);
  EXPECT_FALSE(frame.maximizeBox);
  EXPECT_EQ(frame.title, "Stickvane");

  // The bevel draws only part of its bounds, each toolkit in its own way.
  int checked = 0;
  ForEachControl(form, [&](const Control& control) {
    if (&control == &form || &control == &bevel) return;
    EXPECT_EQ(driver->NativeBounds(control), control.Bounds()) << control.Name();
    ++checked;
  });
  EXPECT_EQ(checked, 20);
  EXPECT_EQ(first.Bounds(), pages.PageArea());
  EXPECT_EQ(about.Bounds(), pages.PageArea());
  EXPECT_EQ(driver->NativeText(group), "When mouse moves to left...");

  // A label that sizes itself takes its caption's size, and the layer knows it; one that does
  // not keeps its own.
  for (const Label* label : {&row, &steps}) {
    const TextSize text = driver->TextExtent(*label, label->Caption());
    EXPECT_GE(label->Width(), text.width) << label->Name();
    EXPECT_GE(label->Height(), text.height) << label->Name();
  }
  EXPECT_EQ(centred.Width(), 181);
  EXPECT_EQ(centred.Height(), 13);
}

TEST_F(ControlsContract, AControlMovedOrHiddenInCodeMovesOrHidesItsNativeControl) {
  EXPECT_TRUE(driver->NativeVisible(marker));
  marker.SetBounds(0, 8, 10, 10);
  Pump();
  EXPECT_EQ(driver->NativeBounds(marker), (Rect{0, 8, 10, 10}));
  marker.SetVisible(false);
  Pump();
  EXPECT_FALSE(driver->NativeVisible(marker));
  marker.SetVisible(true);
  Pump();
  EXPECT_TRUE(driver->NativeVisible(marker));
}

TEST_F(ControlsContract, SelectionInCodeRaisesNothingAndTheUsersSelectionDoes) {
  std::vector<std::string> conditions;
  for (int i = 0; i < 26; ++i) conditions.push_back("Condition " + std::to_string(i));
  EXPECT_EQ(driver->Items(when), conditions);
  int changes = 0;
  when.OnChange = [&](Component*) { ++changes; };
  when.SetItemIndex(3);
  Pump();
  EXPECT_EQ(driver->SelectedItem(when), 3);
  EXPECT_EQ(changes, 0);
  driver->Type(when, {Key::Down});  // the user moves to the next item
  EXPECT_EQ(when.ItemIndex(), 4);
  EXPECT_EQ(driver->SelectedItem(when), 4);
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsContract, TabsSwitchPagesAndOnlyTheUsersClickRaisesChange) {
  using Captions = std::vector<std::string>;
  EXPECT_EQ(driver->TabCaptions(pages), (Captions{"Mouse Horisontal", "About"}));
  int changes = 0;
  pages.OnChange = [&](Component*) { ++changes; };
  driver->ClickTab(pages, 1);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(driver->NativeVisible(first));
  EXPECT_TRUE(driver->NativeVisible(about));

  pages.SetActivePage(first);
  Pump();
  EXPECT_EQ(driver->SelectedTab(pages), 0);
  EXPECT_TRUE(driver->NativeVisible(first));
  EXPECT_FALSE(driver->NativeVisible(about));
  pages.SetActivePageIndex(1);
  Pump();
  EXPECT_EQ(driver->SelectedTab(pages), 1);
  EXPECT_EQ(changes, 1);

  // A page added later gets its tab, and a renamed page's tab follows.
  pages.AddPage("tabThird", "Third");
  about.SetCaption("Renamed");
  Pump();
  EXPECT_EQ(driver->TabCaptions(pages), (Captions{"Mouse Horisontal", "Renamed", "Third"}));
}

TEST_F(ControlsContract, AltWithALetterClicksTheFirstShowingButtonOnly) {
  const std::pair<char, std::vector<std::string>> cases[] = {
      {'l', {"load"}}, {'L', {"load"}},
      {'x', {"exit"}},  // not the hidden button before it with the same letter
      {'a', {}},        // only a hidden button has it
      {'q', {}},
  };
  for (const auto& [letter, expected] : cases) {
    clicks.clear();
    driver->PressAlt(edit, letter);
    EXPECT_EQ(clicks, expected) << letter;
  }
  clicks.clear();
  driver->Click(load);
  EXPECT_EQ(clicks, std::vector<std::string>{"load"});
  EXPECT_EQ(driver->NativeText(load), "&Load config");
}

TEST_F(ControlsContract, HintsAreToolTipsWithTheirShortcutWhileShortcutsAreOn) {
  EXPECT_EQ(driver->ToolTip(load), "Load configuration from file (Alt+L)");
  application.SetHintShortCuts(false);
  Pump();
  EXPECT_EQ(driver->ToolTip(load), "Load configuration from file");
  application.SetHintShortCuts(true);
  Pump();
  EXPECT_EQ(driver->ToolTip(load), "Load configuration from file (Alt+L)");
}

TEST_F(ControlsContract, HintTimingsReachTheToolTipsBeforeAndAfterShowing) {
  EXPECT_EQ(driver->TimingsOf(load), (ToolTipTimings{500, 5000}));
  application.SetHintPause(250);
  application.SetHintHidePause(2500);
  Pump();
  EXPECT_EQ(driver->TimingsOf(load), (ToolTipTimings{250, 2500}));
}

TEST_F(ControlsContract, MemoShowsOneParagraphPerLineReadOnly) {
  const std::string text = "First paragraph." + driver->LineBreak() + "Second paragraph.";
  EXPECT_EQ(driver->NativeText(memo), text);
  const MemoLook look = driver->LookOf(memo);
  EXPECT_TRUE(look.readOnly);
  EXPECT_TRUE(look.wrapsAtItsWidth);
  EXPECT_TRUE(look.verticalScrollBar);
  EXPECT_FALSE(look.tabStop);
  driver->Type(memo, {'x', Key::Backspace});
  EXPECT_EQ(driver->NativeText(memo), text);
}

TEST_F(ControlsContract, TextFromCodeIsNotTakenForTyping) {
  edit.SetText("250");
  Pump();
  EXPECT_EQ(editChanges, 1);  // once, not again through the native control's own notice
  EXPECT_EQ(driver->NativeText(edit), "250");
}

TEST_F(ControlsContract, TypedKeysPassTheFilterAndMoveTheSpinner) {
  struct Case {
    const char* what;
    const char* start;
    std::optional<std::pair<int, int>> selection;  // else the caret stays at the end
    std::vector<Keystroke> keys;
    std::string text;
    int changes;
    std::optional<int> spinner;  // where the text is a number in the spinner's range
  };
  const std::pair<int, int> all{0, 3};
  const Case cases[] = {
      {"a digit goes in at the caret", "100", {}, {'5'}, "1005", 1, {}},
      {"letters, signs and blanks are dropped", "100", {}, {'a', '-', ' ', '+'}, "100", 0, 100},
      {"Backspace is dropped too", "100", {}, {Key::Backspace}, "100", 0, 100},
      {"Backspace with a selection", "100", all, {Key::Backspace}, "100", 0, 100},
      {"a digit replaces the selection", "100", all, {'2'}, "2", 1, 2},
      {"a typed number", "100", all, {'2', '5'}, "25", 2, 25},
      {"Delete deletes after the caret", "100", {}, {Key::Home, Key::Delete}, "00", 1, {}},
      {"Delete after a caret placed in code", "250", std::pair{0, 0}, {Key::Delete}, "50", 1, 50},
      {"a digit goes in where the caret was moved",
       "100",
       {},
       {Key::Home, Key::Right, '9'},
       "1900",
       1,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit.SetText(c.start);
    if (c.selection) edit.SetSelection(c.selection->first, c.selection->second);
    Pump();
    editChanges = 0;
    driver->Type(edit, c.keys);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(driver->NativeText(edit), c.text);
    EXPECT_EQ(editChanges, c.changes);
    if (c.spinner) {
      EXPECT_EQ(spinner.Position(), *c.spinner);
    }
  }
}

TEST_F(ControlsContract, CtrlAThroughTheFilterSelectsTheWholeText) {
  // As the response dialog's edits take it; the main window's filter drops it.
  edit.OnKeyPress = [](Component*, char& key) {
    if ((key < '0' || key > '9') && key != 1) key = '\0';
  };
  edit.SetText("250");
  Pump();
  driver->Type(edit, {'1', Key::SelectAll, '7'});
  EXPECT_EQ(edit.Text(), "7");
  EXPECT_EQ(driver->NativeText(edit), "7");
}

TEST_F(ControlsContract, ArrowClicksAndArrowKeysStepTheSpinnerWithinItsRange) {
  struct Click {
    int start;
    bool up;
    int times;
    int expected;
  };
  for (const Click& c : {Click{2, false, 3, 1}, Click{399, true, 3, 400}, Click{400, true, 1, 400},
                         Click{400, false, 1, 399}, Click{1, false, 1, 1}, Click{1, true, 1, 2}}) {
    SCOPED_TRACE(testing::Message() << c.times << (c.up ? " up from " : " down from ") << c.start);
    spinner.SetPosition(c.start);
    Pump();
    editChanges = 0;
    for (int i = 0; i < c.times; ++i) driver->ClickArrow(spinner, c.up);
    EXPECT_EQ(spinner.Position(), c.expected);
    EXPECT_EQ(edit.Text(), std::to_string(c.expected));
    EXPECT_EQ(driver->NativeText(edit), std::to_string(c.expected));
    // One change on the way to the end; clicks at the end change nothing.
    EXPECT_EQ(editChanges, c.start == c.expected ? 0 : 1);
  }

  // The edit's own arrow keys step the same spinner.
  struct Press {
    int start;
    std::vector<Keystroke> keys;
    int expected;
  };
  const Press presses[] = {
      {100, {Key::Up}, 101},
      {100, {Key::Down, Key::Down}, 98},
      {400, {Key::Up}, 400},
      {400, {Key::Down}, 399},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(testing::Message() << p.keys.size() << " keys from " << p.start);
    spinner.SetPosition(p.start);
    Pump();
    driver->Type(edit, p.keys);
    EXPECT_EQ(spinner.Position(), p.expected);
    EXPECT_EQ(driver->NativeText(edit), std::to_string(p.expected));
  }
}

TEST_F(ControlsContract, CloseBoxEndsTheProgramOnlyFromTheMainForm) {
  Form helper("frmScanKey");
  helper.SetBorder(FormBorder::None);
  helper.SetStayOnTop(true);
  helper.SetBounds(100, 100, 200, 100);
  helper.Show();
  Pump();
  EXPECT_TRUE(driver->StaysOnTop(helper));
  EXPECT_EQ(driver->NativeBounds(helper), helper.Bounds());
  driver->Close(helper);
  EXPECT_FALSE(helper.Visible());
  EXPECT_FALSE(driver->NativeVisible(helper));
  EXPECT_FALSE(application.Terminated());
  driver->Close(form);
  EXPECT_TRUE(application.Terminated());
  EXPECT_TRUE(driver->NativeExists(form));  // destroyed with the form object, not by the close
}

// A dialog larger than the main form, centred over it in the screen's corner, would put its
// title bar above the screen: it is moved in, whole, onto the work area.
TEST_F(ControlsContract, AFormCentredOverTheMainFormInACornerOpensInsideTheWorkArea) {
  ASSERT_NE(form.Peer(), nullptr);
  const std::optional<Rect> area = form.Peer()->WorkArea();
  ASSERT_TRUE(area.has_value());
  form.SetBounds(area->left, area->top, form.Width(), form.Height());
  Pump();
  Form dialog("frmResponse");
  dialog.SetPosition(FormPosition::MainFormCenter);
  dialog.SetClientSize(form.Width() + 40, form.Height() + 60);
  dialog.Show();
  Pump();
  const Rect frame = dialog.FrameBounds();
  EXPECT_GE(frame.left, area->left);
  EXPECT_GE(frame.top, area->top);
  EXPECT_LE(frame.left + frame.width, area->left + area->width);
  EXPECT_LE(frame.top + frame.height, area->top + area->height);
  dialog.Close();
  Pump();
}

}  // namespace
}  // namespace stickvane::ui::toolkit_test
