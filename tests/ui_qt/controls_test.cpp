// Real widgets against the layer: places, user events against program changes, accelerators.
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <functional>

#include "qt_test.h"
#include "ui/bevel.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/string_grid.h"
#include "ui/up_down.h"

namespace stickvane::ui {
namespace {

using QtControlsTest = QtTest;

void ForEachControl(const Control& control, const std::function<void(const Control&)>& visit) {
  visit(control);
  for (const auto& child : control.Children()) ForEachControl(*child, visit);
}

TEST_F(QtControlsTest, EveryWidgetStandsAtItsControlsBounds) {
  auto& pages = form.Add<PageControl>("pgx");
  pages.SetBounds(0, 0, 400, 250);
  pages.SetStyle(TabStyle::Buttons);
  TabSheet& first = pages.AddPage("tabFirst", "First");
  pages.AddPage("tabSecond", "Second");
  auto& group = first.Add<GroupBox>("grp");
  group.SetBounds(0, 0, 300, 200);
  group.SetCaption("Group");
  auto& fitted = group.Add<Label>("lblFitted");
  fitted.SetBounds(10, 20, 5, 5);
  fitted.SetCaption("steps from minimal to maximal position.");
  auto& fixed = group.Add<Label>("lblFixed");
  fixed.SetAutoSize(false);
  fixed.SetAlignment(TextAlignment::Center);
  fixed.SetBounds(10, 40, 181, 13);
  fixed.SetCaption("centred");
  group.Add<Bevel>("bvl").SetBounds(10, 60, 200, 10);
  group.Add<ComboBox>("cbx").SetBounds(10, 75, 190, 21);
  group.Add<Edit>("edt").SetBounds(205, 75, 30, 21);
  group.Add<UpDown>("updn").SetBounds(235, 75, 16, 21);
  group.Add<SpeedButton>("sbn").SetBounds(10, 100, 90, 20);
  auto& memo = group.Add<Memo>("mem");
  memo.SetBounds(10, 125, 280, 60);
  auto& grid = form.Add<StringGrid>("sgrd");
  grid.SetBounds(0, 250, 200, 50);
  auto& panel = form.Add<Panel>("pnl");
  panel.SetBounds(200, 250, 100, 50);
  auto& marker = panel.Add<Shape>("shp");
  marker.SetBounds(45, 20, 10, 10);
  ShowForm();

  // A label that sizes itself takes its caption's size, and the control says so.
  const QLabel* label = WidgetAs<QLabel>(fitted);
  EXPECT_EQ(fitted.Width(), label->sizeHint().width());
  EXPECT_GE(fitted.Width(), label->fontMetrics().horizontalAdvance(label->text()));
  EXPECT_EQ(fixed.Width(), 181);

  int checked = 0;
  ForEachControl(form, [&](const Control& control) {
    if (&control == &form) return;
    const Rect& b = control.Bounds();
    EXPECT_EQ(qt::WidgetOf(control)->geometry(), QRect(b.left, b.top, b.width, b.height))
        << control.Name();
    ++checked;
  });
  EXPECT_EQ(checked, 15);
  EXPECT_EQ(first.Bounds(), pages.PageArea());
  EXPECT_EQ(WidgetAs<QGroupBox>(group)->title(), "Group");

  // The window: exactly the client size, not resizable, a close box and no other.
  QWidget* window = qt::WidgetOf(form);
  EXPECT_EQ(window->size(), QSize(400, 300));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window->windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window->windowTitle(), "Test");
}

TEST_F(QtControlsTest, AMovedControlMovesItsWidget) {
  auto& shape = form.Add<Shape>("shpJoy");
  shape.SetBounds(95, 95, 10, 10);
  ShowForm();
  shape.SetBounds(0, 191, 10, 10);
  EXPECT_EQ(qt::WidgetOf(shape)->geometry(), QRect(0, 191, 10, 10));
  shape.SetVisible(false);
  EXPECT_FALSE(qt::WidgetOf(shape)->isVisible());
}

TEST_F(QtControlsTest, OnlyTheUsersPickRaisesComboBoxChange) {
  auto& box = form.Add<ComboBox>("cbx");
  box.SetBounds(10, 10, 190, 21);
  box.SetItems({"", "Always", "Never"});
  box.SetDropDownCount(36);
  int changes = 0;
  box.OnChange = [&changes](Component*) { ++changes; };
  ShowForm();
  auto* combo = WidgetAs<QComboBox>(box);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->maxVisibleItems(), 36);
  EXPECT_FALSE(combo->isEditable());

  box.SetItemIndex(1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(changes, 0);

  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_EQ(changes, 1);

  // A pick from the open list, the first item this time.
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QRect first = list->visualRect(list->model()->index(0, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(QtControlsTest, TabsSwitchPagesAndOnlyTheUsersClickRaisesChange) {
  auto& pages = form.Add<PageControl>("pgx");
  pages.SetBounds(0, 0, 400, 250);
  TabSheet& first = pages.AddPage("tabFirst", "First");
  TabSheet& second = pages.AddPage("tabSecond", "Second");
  int changes = 0;
  pages.OnChange = [&changes](Component*) { ++changes; };
  ShowForm();
  auto* tabs = qt::WidgetOf(pages)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Second");

  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(qt::WidgetOf(second)->isVisible());
  EXPECT_FALSE(qt::WidgetOf(first)->isVisible());

  pages.SetActivePage(first);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(changes, 1);

  // A page added later gets its tab, and a renamed page's tab follows.
  pages.AddPage("tabThird", "Third");
  second.SetCaption("Renamed");
  EXPECT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(1), "Renamed");
  EXPECT_EQ(tabs->tabText(2), "Third");
}

TEST_F(QtControlsTest, AltWithALetterClicksTheFirstShowingButton) {
  const auto addButton = [this](const char* name, const char* caption, bool visible,
                                std::string& clicked) -> SpeedButton& {
    auto& button = form.Add<SpeedButton>(name);
    button.SetCaption(caption);
    button.SetHint(std::string(name) + " hint");
    button.SetVisible(visible);
    button.OnClick = [&clicked, name](Component*) { clicked += name; };
    return button;
  };
  std::string clicked;
  addButton("sbnApply", "&Apply config", false, clicked);
  addButton("sbnLoad", "&Load config", true, clicked);
  addButton("sbnHiddenExit", "E&xit", false, clicked);
  addButton("sbnExit", "E&xit emulation", true, clicked);
  app.SetHintShortCuts(true);
  ShowForm();

  const std::pair<Qt::Key, const char*> cases[] = {
      {Qt::Key_L, "sbnLoad"},
      {Qt::Key_A, ""},  // only a hidden button has it
      {Qt::Key_X, "sbnExit"},
  };
  for (const auto& [key, expected] : cases) {
    SCOPED_TRACE(expected);
    clicked.clear();
    QTest::keyClick(qt::WidgetOf(form), key, Qt::AltModifier);
    EXPECT_EQ(clicked, expected);
  }

  // The caption's letter is no shortcut of the button's own, and its tool tip names the keys.
  auto* load = WidgetAs<QToolButton>(*form.FindControl("sbnLoad"));
  EXPECT_TRUE(load->shortcut().isEmpty());
  EXPECT_EQ(load->text(), "&Load config");
  EXPECT_EQ(load->toolTip(), "sbnLoad hint (Alt+L)");
  app.SetHintShortCuts(false);
  EXPECT_EQ(load->toolTip(), "sbnLoad hint");
  form.SetShowHint(false);
  EXPECT_EQ(load->toolTip(), "");
}

TEST_F(QtControlsTest, HintTimingsReachTheToolTips) {
  auto& button = form.Add<SpeedButton>("sbn");
  button.SetHint("Stop emulation and exit program");
  ShowForm();
  app.SetHintPause(500);
  app.SetHintHidePause(5000);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  EXPECT_EQ(qt::WidgetOf(button)->toolTipDuration(), 5000);
  app.SetHintHidePause(2500);
  EXPECT_EQ(qt::WidgetOf(button)->toolTipDuration(), 2500);
}

TEST_F(QtControlsTest, MemoAndGridShowTheLayersText) {
  auto& memo = form.Add<Memo>("mem");
  memo.SetBounds(5, 5, 200, 90);
  memo.SetReadOnly(true);
  memo.SetTabStop(false);
  memo.SetScrollBars(ScrollBars::Vertical);
  memo.AddLine("first paragraph");
  memo.AddLine("second");
  auto& grid = form.Add<StringGrid>("sgrd");
  grid.SetBounds(5, 100, 185, 190);
  grid.SetFixed(1, 0);
  grid.SetSize(2, 19);
  grid.SetDefaultColWidth(90);
  grid.SetDefaultRowHeight(16);
  grid.SetScrollBars(ScrollBars::Vertical);
  grid.SetEnabled(false);
  grid.SetCell(0, 3, "Mouse X");
  ShowForm();
  grid.SetCell(1, 3, "0.500000");

  auto* text = WidgetAs<QPlainTextEdit>(memo);
  EXPECT_EQ(text->toPlainText(), "first paragraph\nsecond");
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(text->focusPolicy() & Qt::TabFocus);

  auto* table = WidgetAs<QTableWidget>(grid);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->rowCount(), 19);
  EXPECT_EQ(table->columnWidth(1), 90);
  EXPECT_EQ(table->rowHeight(18), 16);
  EXPECT_EQ(table->item(3, 0)->text(), "Mouse X");
  EXPECT_EQ(table->item(3, 1)->text(), "0.500000");
  EXPECT_FALSE(table->isEnabled());
  EXPECT_NE(table->item(3, 0)->background(), table->item(3, 1)->background());
}

}  // namespace
}  // namespace stickvane::ui
