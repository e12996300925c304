// The application's hold on the user's input (see Application::HoldUserInput), applied to the
// events Qt delivers to our windows.
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/qt/qt_parts.h"

namespace stickvane::ui {
namespace qt {

namespace {

long KeyId(const QKeyEvent& event) {
  // The key's place on the keyboard, which the platform turns into the record's code whatever
  // the modifiers did to the symbol.
  return static_cast<long>(event.nativeScanCode());
}

// The record's codes of the buttons the hooks record; 0 for the others.
std::int32_t ButtonCode(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

class InputHoldFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    Application* application = Application::Instance();
    if (application == nullptr || !application->UserInputHeld()) return false;
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        // Asked of the focused widget before a key press may fire a shortcut: the held key is
        // nobody's shortcut, and its press is then swallowed below.
        if (!application->SwallowsKey(UserInput::Press, KeyId(*static_cast<QKeyEvent*>(event))))
          return false;
        event->accept();
        return true;
      }
      default:
        break;
    }
    // A window's input events pass on to its widgets from there; they are judged once, at the
    // window.
    if (!receiver->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // A held key repeats as a release and a press, both marked: neither ends the hold.
        UserInput input = event->type() == QEvent::KeyPress ? UserInput::Press : UserInput::Release;
        if (key.isAutoRepeat()) input = UserInput::Repeat;
        return application->SwallowsKey(input, KeyId(key));
      }
      case QEvent::MouseButtonPress:
        return application->SwallowsButton(UserInput::Press,
                                           ButtonCode(*static_cast<QMouseEvent*>(event)));
      case QEvent::MouseButtonDblClick:
        return application->SwallowsButton(UserInput::Repeat,
                                           ButtonCode(*static_cast<QMouseEvent*>(event)));
      case QEvent::MouseButtonRelease:
        return application->SwallowsButton(UserInput::Release,
                                           ButtonCode(*static_cast<QMouseEvent*>(event)));
      default:
        return false;
    }
  }
};

// On X11 our windows' events come over Qt's own connection, read by a thread of Qt's, while the
// hooks read theirs on a connection of their own: the hooks can hear of a key's release before
// Qt has even read the press. The server sends each client its events in order, so a message we
// send ourselves over Qt's connection comes back after every event sent to us before it, and by
// the time the loop gets to a call posted from there, those events have been handled.
class SentInputMarker : public QAbstractNativeEventFilter {
 public:
  // Nothing when Qt does not talk to an X server.
  static std::unique_ptr<SentInputMarker> Create() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
    xcb_connection_t* connection = x11->connection();
    static constexpr char kName[] = "STICKVANE_SENT_INPUT";
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return nullptr;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return std::unique_ptr<SentInputMarker>(new SentInputMarker(connection, atom));
  }

  ~SentInputMarker() override {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
      dispatcher->removeNativeEventFilter(this);
    }
  }

  void Send(std::function<void()> done) {
    waiting_.emplace_back(++sent_, std::move(done));
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window_.winId());
    message.type = atom_;
    message.data.data32[0] = sent_;
    // No event mask: the server hands it to the window's creator, this connection.
    xcb_send_event(connection_, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* event, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* message = static_cast<const xcb_client_message_event_t*>(event);
    if (message->type != atom_) return false;
    const std::uint32_t arrived = message->data.data32[0];
    while (!waiting_.empty() && waiting_.front().first <= arrived) {
      // The events before the marker still wait in Qt's own queue until this batch is through;
      // a posted call runs after them.
      QMetaObject::invokeMethod(qApp, std::move(waiting_.front().second), Qt::QueuedConnection);
      waiting_.pop_front();
    }
    return true;
  }

 private:
  SentInputMarker(xcb_connection_t* connection, xcb_atom_t atom)
      : connection_(connection), atom_(atom) {
    window_.create();  // never shown; only the marker's destination
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
  }

  xcb_connection_t* connection_;
  xcb_atom_t atom_;
  QWindow window_;
  std::uint32_t sent_ = 0;
  std::deque<std::pair<std::uint32_t, std::function<void()>>> waiting_;
};

// Made by the first capture and destroyed with the backend, before the application object.
// Only a plain pointer is static: should the process end without that (exit() from a library),
// no Qt object is left to be destroyed after Qt's own.
SentInputMarker* gMarker = nullptr;
bool gMarkerTried = false;

}  // namespace

void InstallInputHold(QApplication& application) {
  constexpr char kName[] = "stickvaneInputHold";
  if (application.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* filter = new InputHoldFilter(&application);
  filter->setObjectName(kName);
  application.installEventFilter(filter);
}

void RemoveInputHold() {
  delete std::exchange(gMarker, nullptr);
  gMarkerTried = false;
}

}  // namespace qt

namespace backend {

void AfterSentInput(std::function<void()> done) {
  if (!qt::gMarkerTried) {
    qt::gMarkerTried = true;
    qt::gMarker = qt::SentInputMarker::Create().release();
  }
  if (qt::gMarker == nullptr) {
    done();
    return;
  }
  qt::gMarker->Send(std::move(done));
}

void AfterSentPress(std::function<void()> done) {
  AfterSentInput(std::move(done));
}

}  // namespace backend
}  // namespace stickvane::ui
