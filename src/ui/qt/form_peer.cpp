// Forms: a top-level window of a fixed client size; its close box asks the layer.
#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/form.h"
#include "ui/qt/qt.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

class FormWidget : public QWidget {
 public:
  explicit FormWidget(Form& form) : form_(form) {}

 protected:
  // The layer hides the window or ends the program; Qt closes nothing by itself.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    form_.UserClose();
  }

 private:
  Form& form_;
};

Qt::WindowFlags FlagsOf(const Form& form) {
  Qt::WindowFlags flags;
  if (form.Border() == FormBorder::Dialog) {
    // A title with a close box and nothing else: no minimise, maximise or resize.
    flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  } else {
    flags = Qt::Tool | Qt::FramelessWindowHint;
  }
  if (form.StayOnTop()) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

class FormPeer : public WidgetPeer {
 public:
  explicit FormPeer(Form& form) : WidgetPeer(form), form_(form) {
    auto* widget = new FormWidget(form);
    widget->setWindowTitle(QString::fromStdString(form.Caption()));
    widget->setFont(FontFor(form.Font()));
    widget->setAutoFillBackground(true);
    ApplyColor(*widget);
    ApplyFlags(*widget);
    AddAccelerators(*widget);
    Attach(widget);
  }

  void SetBounds(const Rect& bounds) override {
    if (!Widget()) return;
    Widget()->setFixedSize(bounds.width, bounds.height);
    // A top-level widget's move places its frame, as the layer's bounds do.
    Widget()->move(bounds.left, bounds.top);
  }

  void SetVisible(bool visible) override {
    if (!Widget()) return;
    const bool leavingActive = !visible && Widget()->isActiveWindow();
    Widget()->setVisible(visible);
    if (visible && form_.Border() == FormBorder::Dialog) Widget()->activateWindow();
    if (leavingActive) ActivateMainForm();
  }

  std::optional<Rect> FrameBounds() const override {
    if (!Widget()) return std::nullopt;
    const QRect frame = Widget()->frameGeometry();
    return Rect{frame.x(), frame.y(), frame.width(), frame.height()};
  }

  std::optional<Rect> WorkArea() const override {
    if (!Widget()) return std::nullopt;
    const QScreen* screen = Widget()->screen();
    if (screen == nullptr) return std::nullopt;
    const QRect area = screen->availableGeometry();
    return Rect{area.x(), area.y(), area.width(), area.height()};
  }

  void SetText(std::string_view text) override {
    if (Widget()) Widget()->setWindowTitle(QString::fromUtf8(text.data(), std::ssize(text)));
  }

  void SetColor(Color /*color*/) override {
    if (Widget()) ApplyColor(*Widget());
  }

  void SetFont(const Font& font) override {
    if (Widget()) Widget()->setFont(FontFor(font));
  }

  void StyleChanged() override {
    if (!Widget()) return;
    const bool shown = Widget()->isVisible();
    ApplyFlags(*Widget());  // setWindowFlags hides the window
    if (shown) Widget()->show();
    RefreshAllHints();  // ShowHint may have changed
  }

 private:
  void ApplyColor(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorOf(form_.GetColor()));
    widget.setPalette(palette);
  }

  void ApplyFlags(QWidget& widget) {
    widget.setWindowFlags(FlagsOf(form_));
    // The capture window must not take the keyboard from the window the user types in.
    widget.setAttribute(Qt::WA_ShowWithoutActivating, form_.Border() == FormBorder::None);
  }

  // Alt with a letter or digit goes to the layer, which clicks the first showing button that
  // marks it; Qt's own mnemonics are switched off on the buttons so they do not compete. A
  // letter counts with Shift held too, as Windows takes the upper case for the same accelerator.
  // Esc cancels, as in a dialog.
  void AddAccelerators(QWidget& widget) {
    const auto add = [this, &widget](QKeyCombination keys, char letter) {
      auto* shortcut = new QShortcut(QKeySequence(keys), &widget);
      shortcut->setContext(Qt::WindowShortcut);
      QObject::connect(shortcut, &QShortcut::activated,
                       [this, letter] { form_.UserPressAccelerator(letter); });
    };
    for (int i = 0; i < 26; ++i) {
      const auto key = static_cast<Qt::Key>(Qt::Key_A + i);
      add(Qt::ALT | key, static_cast<char>('a' + i));
      add(Qt::ALT | Qt::SHIFT | key, static_cast<char>('a' + i));
    }
    for (int i = 0; i < 10; ++i) {
      add(Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + i), static_cast<char>('0' + i));
    }
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), &widget);
    cancel->setContext(Qt::WindowShortcut);
    QObject::connect(cancel, &QShortcut::activated, [this] { form_.UserCancel(); });
  }

  // A window that goes while active hands the activation back to the main window, as the
  // system does for an owned window; with no window manager to do it, the keyboard would reach
  // no window of the program until the user clicks one.
  void ActivateMainForm() {
    const Application* application = Application::Instance();
    const Form* main = application != nullptr ? application->MainForm() : nullptr;
    if (main == nullptr || main == &form_ || !main->Visible()) return;
    if (QWidget* widget = WidgetOf(*main)) widget->activateWindow();
  }

  Form& form_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateFormPeer(Form& form) {
  return std::make_unique<qt::FormPeer>(form);
}

}  // namespace stickvane::ui::backend
