// The hold on the user's input on a real X server. The hooks read their own connection, so they
// can hear of a key's release before Qt has handled the press sent to our window; a hold ended
// then must still swallow that press.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/qt/qt.h"

// Last: X11's macros would take names the headers above use.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace stickvane::ui {
namespace {

// Another client of the server, as xdotool is: what it types the server sends to our window
// at once, but Qt reads and handles it only when our event loop runs.
class Typist {
 public:
  Typist() : display_(XOpenDisplay(nullptr), XCloseDisplay) {}
  bool Connected() const { return display_ != nullptr; }

  // Press and release, both sent by the server once this returns.
  void Type(KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display_.get(), symbol);
    XTestFakeKeyEvent(display_.get(), code, True, CurrentTime);
    XTestFakeKeyEvent(display_.get(), code, False, CurrentTime);
    XSync(display_.get(), False);
  }

 private:
  std::unique_ptr<Display, int (*)(Display*)> display_;
};

bool PumpUntil(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

TEST(QtInputHold, AKeyHandledAfterTheHoldEndedStillActsOnNothing) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  Typist typist;
  ASSERT_TRUE(typist.Connected()) << "no X display";
  Application app;
  Form form("frmTest");
  form.SetClientSize(200, 60);
  Edit& edit = form.Add<Edit>("edtText");
  edit.SetBounds(10, 10, 100, 21);
  form.Show();
  QWidget* window = qt::WidgetOf(form);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  qt::WidgetOf(edit)->setFocus();

  typist.Type(XK_a);
  ASSERT_TRUE(PumpUntil([&] { return edit.Text() == "a"; })) << "typing reaches the edit";

  app.HoldUserInput();
  typist.Type(XK_b);
  // As the tick does once the hooks have seen the key up; Qt has not handled the press yet.
  app.ReleaseUserInput();
  EXPECT_TRUE(PumpUntil([&] { return !app.UserInputHeld(); })) << "the hold never ended";
  QTest::qWait(200);
  EXPECT_EQ(edit.Text(), "a") << "the key sent while held was typed";

  typist.Type(XK_c);
  EXPECT_TRUE(PumpUntil([&] { return edit.Text() == "ac"; })) << "typing after the hold";
}

}  // namespace
}  // namespace stickvane::ui
