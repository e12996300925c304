// The shared controls checks against real Qt widgets, with the events QTest sends as the window
// system would.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cctype>

#include "qt_test.h"
#include "toolkit_driver.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/qt/qt.h"
#include "ui/up_down.h"

namespace stickvane::ui::toolkit_test {
namespace {

QTabBar* TabsOf(const PageControl& pages) {
  auto* tabs = qt::WidgetOf(pages)->findChild<QTabBar*>();
  EXPECT_NE(tabs, nullptr);
  return tabs;
}

// The key and the text it types, as a keyboard layout gives them; Backspace types nothing the
// line edit would take for text, Delete types DEL.
std::pair<Qt::Key, QString> QtKeyOf(const Keystroke& stroke) {
  if (const char* c = std::get_if<char>(&stroke)) {
    return {static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(*c))), QString(QChar(*c))};
  }
  switch (std::get<Key>(stroke)) {
    case Key::Backspace:
      return {Qt::Key_Backspace, ""};
    case Key::Delete:
      return {Qt::Key_Delete, "\x7f"};
    case Key::Home:
      return {Qt::Key_Home, ""};
    case Key::Right:
      return {Qt::Key_Right, ""};
    case Key::Up:
      return {Qt::Key_Up, ""};
    case Key::Down:
      return {Qt::Key_Down, ""};
    case Key::SelectAll:
      return {Qt::Key_A, QString(QChar(1))};
  }
  return {Qt::Key_unknown, ""};
}

class QtDriver : public ToolkitDriver {
 public:
  void Show(Form& form) override {
    form.Show();
    QWidget* window = qt::WidgetOf(form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  void Close(Form& form) override { qt::WidgetOf(form)->close(); }

  Rect NativeBounds(const Control& control) override {
    const QRect r = qt::WidgetOf(control)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }

  bool NativeVisible(const Control& control) override { return qt::WidgetOf(control)->isVisible(); }

  bool NativeExists(const Control& control) override { return qt::WidgetOf(control) != nullptr; }

  std::string NativeText(const Control& control) override {
    QWidget* widget = qt::WidgetOf(control);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text().toStdString();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
      return text->toPlainText().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
    return widget->windowTitle().toStdString();
  }

  std::string LineBreak() override { return "\n"; }

  TextSize TextExtent(const Control& control, const std::string& text) override {
    const QFontMetrics metrics = qt::WidgetOf(control)->fontMetrics();
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
  }

  WindowFrame Frame(const Form& form) override {
    const QWidget* window = qt::WidgetOf(form);
    const Qt::WindowFlags flags = window->windowFlags();
    return {window->width(),
            window->height(),
            window->minimumSize() != window->maximumSize(),
            flags.testFlag(Qt::WindowCloseButtonHint),
            flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint),
            window->windowTitle().toStdString()};
  }

  bool StaysOnTop(const Form& form) override {
    return qt::WidgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }

  MemoLook LookOf(const Control& memo) override {
    const auto* text = WidgetAs<QPlainTextEdit>(memo);
    return {text->isReadOnly(), text->lineWrapMode() == QPlainTextEdit::WidgetWidth,
            text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn,
            (text->focusPolicy() & Qt::TabFocus) != 0};
  }

  void Click(const Control& control) override {
    QWidget* widget = qt::WidgetOf(control);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }

  void Type(const Control& control, const std::vector<Keystroke>& keys) override {
    QWidget* widget = qt::WidgetOf(control);
    widget->setFocus();
    for (const Keystroke& stroke : keys) {
      const auto [key, text] = QtKeyOf(stroke);
      const bool withControl =
          std::holds_alternative<Key>(stroke) && std::get<Key>(stroke) == Key::SelectAll;
      QTest::sendKeyEvent(QTest::Click, widget, key, text,
                          withControl ? Qt::ControlModifier : Qt::NoModifier);
    }
  }

  void PressAlt(const Control& focused, char letter) override {
    QWidget* widget = qt::WidgetOf(focused);
    widget->setFocus();
    const bool shifted = std::isupper(static_cast<unsigned char>(letter)) != 0;
    QTest::keyClick(widget, static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(letter))),
                    shifted ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier);
  }

  std::vector<std::string> Items(const ComboBox& comboBox) override {
    const auto* combo = WidgetAs<QComboBox>(comboBox);
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
    return items;
  }

  int SelectedItem(const ComboBox& comboBox) override {
    return WidgetAs<QComboBox>(comboBox)->currentIndex();
  }

  std::vector<std::string> TabCaptions(const PageControl& pages) override {
    const QTabBar* tabs = TabsOf(pages);
    std::vector<std::string> captions;
    for (int i = 0; i < tabs->count(); ++i) captions.push_back(tabs->tabText(i).toStdString());
    return captions;
  }

  int SelectedTab(const PageControl& pages) override { return TabsOf(pages)->currentIndex(); }

  void ClickTab(const PageControl& pages, int index) override {
    QTabBar* tabs = TabsOf(pages);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

  void ClickArrow(const UpDown& upDown, bool up) override {
    auto* arrow = qt::WidgetOf(upDown)->findChild<QToolButton*>(up ? "Up" : "Down");
    ASSERT_NE(arrow, nullptr);
    QTest::mouseClick(arrow, Qt::LeftButton);
  }

  std::string ToolTip(const Control& control) override {
    return qt::WidgetOf(control)->toolTip().toStdString();
  }

  ToolTipTimings TimingsOf(const Control& control) override {
    return {QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay),
            qt::WidgetOf(control)->toolTipDuration()};
  }
};

}  // namespace

std::unique_ptr<ToolkitDriver> MakeToolkitDriver() {
  return std::make_unique<QtDriver>();
}

}  // namespace stickvane::ui::toolkit_test
