// What only Qt's widgets show of the controls: their own size hints, the combo box's popup, the
// buttons' shortcuts and the grid's table.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

#include "controls_fixture.h"
#include "qt_test.h"
#include "ui/qt/qt.h"
#include "ui/string_grid.h"

namespace stickvane::ui {
namespace {

using QtControlsTest = toolkit_test::ControlsFixture;
using QtGridTest = QtTest;

TEST_F(QtControlsTest, LabelTakesItsSizeHintAndTheBevelItsBounds) {
  EXPECT_EQ(steps.Width(), WidgetAs<QLabel>(steps)->sizeHint().width());
  EXPECT_EQ(qt::WidgetOf(bevel)->geometry(), QRect(10, 210, 571, 10));
}

TEST_F(QtControlsTest, PickFromTheOpenListRaisesComboBoxChange) {
  auto* combo = WidgetAs<QComboBox>(when);
  EXPECT_EQ(combo->maxVisibleItems(), 36);
  EXPECT_FALSE(combo->isEditable());
  int changes = 0;
  when.OnChange = [&changes](Component*) { ++changes; };
  when.SetItemIndex(1);

  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QRect top = list->visualRect(list->model()->index(0, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, top.center());
  EXPECT_EQ(when.ItemIndex(), 0);
  EXPECT_EQ(changes, 1);
}

// The form finds the button for Alt and its letter; a shortcut of the button's own would fire
// for a hidden button too.
TEST_F(QtControlsTest, CaptionLetterIsNoShortcutOfTheButtons) {
  for (const SpeedButton* button : {&load, &hiddenExit, &exit}) {
    EXPECT_TRUE(WidgetAs<QToolButton>(*button)->shortcut().isEmpty()) << button->Name();
  }
}

// Windows switches the form's tool-tip window off instead, which leaves nothing to read back.
TEST_F(QtControlsTest, AFormWithoutHintsShowsNoToolTips) {
  form.SetShowHint(false);
  EXPECT_EQ(qt::WidgetOf(load)->toolTip(), "");
  form.SetShowHint(true);
  EXPECT_EQ(qt::WidgetOf(load)->toolTip(), "Load configuration from file (Alt+L)");
}

TEST_F(QtGridTest, GridShowsTheLayersCells) {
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

  auto* table = WidgetAs<QTableWidget>(grid);
  EXPECT_EQ(table->geometry(), QRect(5, 100, 185, 190));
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
