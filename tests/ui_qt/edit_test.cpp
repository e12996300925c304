// Typing into a real QLineEdit: the key filter, Delete and the spinner's arrows.
#include <QLineEdit>
#include <QToolButton>
#include <string>
#include <vector>

#include "qt_test.h"
#include "ui/edit.h"
#include "ui/up_down.h"

namespace stickvane::ui {
namespace {

class QtEditTest : public QtTest {
 protected:
  void SetUp() override {
    edit.SetBounds(10, 10, 30, 21);
    edit.SetText("100");
    updn.SetBounds(40, 10, 16, 21);
    updn.SetRange(1, 400);
    updn.SetPosition(100);
    updn.SetAssociate(&edit);
    // The program's filter for its number edits: digits only.
    edit.OnKeyPress = [](Component*, char& key) {
      if (key < '0' || key > '9') key = '\0';
    };
    edit.OnChange = [this](Component*) { ++changes; };
    ShowForm();
    line = WidgetAs<QLineEdit>(edit);
    line->setFocus();
  }

  Edit& edit = form.Add<Edit>("edtEffect");
  UpDown& updn = form.Add<UpDown>("updnEffect");
  QLineEdit* line = nullptr;
  int changes = 0;
};

struct Keys {
  const char* what;
  std::vector<std::pair<Qt::Key, QString>> keys;  // the key and the text it types
  std::string text;                               // the edit's text afterwards
  int changes;
};

TEST_F(QtEditTest, TypedKeysPassTheFilter) {
  const Keys cases[] = {
      {"a digit goes in at the caret", {{Qt::Key_5, "5"}}, "1005", 1},
      {"letters, signs and blanks are dropped",
       {{Qt::Key_A, "a"}, {Qt::Key_Minus, "-"}, {Qt::Key_Space, " "}, {Qt::Key_Plus, "+"}},
       "100",
       0},
      {"Backspace is dropped too", {{Qt::Key_Backspace, ""}}, "100", 0},
      {"Delete deletes after the caret", {{Qt::Key_Home, ""}, {Qt::Key_Delete, "\x7f"}}, "00", 1},
      {"a digit goes in where the caret was moved",
       {{Qt::Key_Home, ""}, {Qt::Key_Right, ""}, {Qt::Key_9, "9"}},
       "1900",
       1},
  };
  for (const Keys& c : cases) {
    SCOPED_TRACE(c.what);
    edit.SetText("100");
    changes = 0;
    for (const auto& [key, text] : c.keys) {
      QTest::sendKeyEvent(QTest::Click, line, key, text, Qt::NoModifier);
    }
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(line->text().toStdString(), c.text);
    EXPECT_EQ(changes, c.changes);
  }
}

TEST_F(QtEditTest, TypedNumberMovesTheSpinner) {
  line->selectAll();
  QTest::keyClicks(line, "25");
  EXPECT_EQ(edit.Text(), "25");
  EXPECT_EQ(updn.Position(), 25);
}

TEST_F(QtEditTest, ArrowsStopAtTheEndsOfTheRange) {
  auto* up = qt::WidgetOf(updn)->findChild<QToolButton*>("Up");
  auto* down = qt::WidgetOf(updn)->findChild<QToolButton*>("Down");
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);

  updn.SetPosition(2);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(updn.Position(), 1);
  EXPECT_EQ(line->text(), "1");

  updn.SetPosition(399);
  changes = 0;
  for (int i = 0; i < 3; ++i) QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(updn.Position(), 400);
  EXPECT_EQ(line->text(), "400");
  EXPECT_EQ(changes, 1);  // 399 to 400; the clicks at 400 change nothing

  // The edit's own arrow keys step the same spinner.
  QTest::keyClick(line, Qt::Key_Up);
  EXPECT_EQ(updn.Position(), 400);
  QTest::keyClick(line, Qt::Key_Down);
  EXPECT_EQ(updn.Position(), 399);
  EXPECT_EQ(line->text(), "399");
}

}  // namespace
}  // namespace stickvane::ui
