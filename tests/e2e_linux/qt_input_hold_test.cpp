// The hold on the user's input on a real X server. The hooks read their own connection, so they
// can hear of a key's release before Qt has handled the press sent to our window; a hold ended
// then must still swallow that press.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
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
    Press(symbol);
    Release(symbol);
  }
  void Press(KeySym symbol) { Send(symbol, True); }
  void Release(KeySym symbol) { Send(symbol, False); }
  std::int32_t Keycode(KeySym symbol) { return XKeysymToKeycode(display_.get(), symbol); }

 private:
  void Send(KeySym symbol, Bool down) {
    XTestFakeKeyEvent(display_.get(), XKeysymToKeycode(display_.get(), symbol), down, CurrentTime);
    XSync(display_.get(), False);
  }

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

class QtInputHold : public testing::Test {
 protected:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "xcb");
    ASSERT_TRUE(typist.Connected()) << "no X display";
    app = std::make_unique<Application>();
    // No input source here: the keys are named by their X keycodes throughout.
    app->SetKeyCodeOf([](long nativeKey) { return static_cast<std::int32_t>(nativeKey); });
    form = std::make_unique<Form>("frmTest");
    form->SetClientSize(200, 60);
    edit = &form->Add<Edit>("edtText");
    edit->SetBounds(10, 10, 100, 21);
    form->Show();
    QWidget* window = qt::WidgetOf(*form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    qt::WidgetOf(*edit)->setFocus();
    typist.Type(XK_a);
    ASSERT_TRUE(PumpUntil([&] { return edit->Text() == "a"; })) << "typing reaches the edit";
  }
  void TearDown() override {
    form.reset();
    app.reset();
  }

  Typist typist;
  std::unique_ptr<Application> app;
  std::unique_ptr<Form> form;
  Edit* edit = nullptr;
};

TEST_F(QtInputHold, AKeyHandledAfterTheHoldEndedStillActsOnNothing) {
  const std::int32_t b = typist.Keycode(XK_b);
  app->HoldUserInput([b] { return b; });
  app->HoldInputOf(b);
  typist.Type(XK_b);
  // As the tick does once the hooks have seen the key up; Qt has not handled the press yet.
  app->ReleaseUserInput();
  EXPECT_TRUE(PumpUntil([&] { return !app->UserInputHeld(); })) << "the hold never ended";
  QTest::qWait(200);
  EXPECT_EQ(edit->Text(), "a") << "the key sent while held was typed";

  typist.Type(XK_c);
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "ac"; })) << "typing after the hold";
}

TEST_F(QtInputHold, OtherKeysReachTheWindowWhileTheEndingKeyIsHeld) {
  // The key that ended the capture is still down; whatever is typed meanwhile is typed.
  const std::int32_t z = typist.Keycode(XK_z);
  app->HoldUserInput([z] { return z; });
  app->HoldInputOf(z);
  typist.Press(XK_z);
  typist.Type(XK_c);
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "ac"; })) << "a key typed during the hold";
  EXPECT_TRUE(app->UserInputHeld());
  typist.Release(XK_z);
  EXPECT_TRUE(PumpUntil([&] { return !app->UserInputHeld(); }))
      << "the release of the held key reached the window and ends the hold";
  EXPECT_EQ(edit->Text(), "ac") << "the held key was typed";
}

}  // namespace
}  // namespace stickvane::ui
