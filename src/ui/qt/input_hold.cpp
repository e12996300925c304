// The application's hold on the user's input (see Application::HoldUserInput), applied to the
// events Qt delivers to our windows.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "ui/application.h"
#include "ui/qt/qt_parts.h"

namespace stickvane::ui::qt {

namespace {

// Mouse buttons are told apart from keys by this bit.
constexpr long kButtonId = 0x1000000;

long KeyId(const QKeyEvent& event) {
  // The key's place on the keyboard, so that its release matches its press whatever the
  // modifiers did to the symbol in between.
  return event.nativeScanCode() != 0 ? static_cast<long>(event.nativeScanCode())
                                     : static_cast<long>(event.key());
}

long ButtonId(const QMouseEvent& event) {
  return kButtonId | static_cast<long>(event.button());
}

class InputHoldFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    Application* application = Application::Instance();
    if (application == nullptr) return false;
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Asked of the focused widget before a key press may fire a shortcut: while held, the
        // key is nobody's shortcut, and its press is then swallowed below.
        if (!application->UserInputHeld()) return false;
        event->accept();
        return true;
      default:
        break;
    }
    // A window's input events pass on to its widgets from there; they are judged once, at the
    // window.
    if (!receiver->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        return application->SwallowsUserInput(UserInput::Press,
                                              KeyId(*static_cast<QKeyEvent*>(event)));
      case QEvent::KeyRelease:
        return application->SwallowsUserInput(UserInput::Release,
                                              KeyId(*static_cast<QKeyEvent*>(event)));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return application->SwallowsUserInput(UserInput::Press,
                                              ButtonId(*static_cast<QMouseEvent*>(event)));
      case QEvent::MouseButtonRelease:
        return application->SwallowsUserInput(UserInput::Release,
                                              ButtonId(*static_cast<QMouseEvent*>(event)));
      case QEvent::Wheel:
        return application->SwallowsUserInput(UserInput::Other, 0);
      default:
        return false;
    }
  }
};

}  // namespace

void InstallInputHold(QApplication& application) {
  constexpr char kName[] = "stickvaneInputHold";
  if (application.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* filter = new InputHoldFilter(&application);
  filter->setObjectName(kName);
  application.installEventFilter(filter);
}

}  // namespace stickvane::ui::qt
