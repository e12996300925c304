// The Linux platform on a real X server: the real libHook.so, loaded and installed as the
// program does, fed by xdotool's pointer moves, keys and buttons, and the program's own
// re-centring moves. Runs on the Xvfb of the e2e_linux fixture (1280 x 1024).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

// After Qt's headers, whose names X11's macros would take.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "hook/hook.h"
#include "hook/system_metrics.h"
#include "platform/input_hooks.h"
#include "platform/library.h"
#include "platform/linux/warp_watch.h"
#include "platform/pointer.h"

namespace stickvane::platform {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// Runs a shell command; its output.
std::string Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return {};
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof(buffer), pipe.get()) != nullptr) output += buffer;
  return output;
}

std::string Xdotool(const std::string& arguments) {
  return Shell("xdotool " + arguments);
}

// Runs the event loop, catching up as the program's ticks do (or as far as `reach` says), until
// `done` holds; false after two seconds without.
bool PumpUntil(const std::function<bool()>& done, CatchUpReach reach = CatchUpReach::Arrived) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 2000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    CatchUpInput(reach);
  }
  return true;
}

// Lets events that should change nothing arrive, if they were going to.
void Settle() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class X11PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = Library::LoadFromProgramFolder(HookLibraryFileName());
    ASSERT_NE(library_, nullptr);
    const auto mouse = reinterpret_cast<hook::HookProc>(library_->Find("HookMouse"));
    const auto keyboard = reinterpret_cast<hook::HookProc>(library_->Find("HookKeyboard"));
    const auto status =
        reinterpret_cast<hook::GetInputStatusProc>(library_->Find("GetInputStatus"));
    ASSERT_TRUE(mouse && keyboard && status);
    mouseHook_ = InstalledHook::Install(HookKind::Mouse, mouse, *library_);
    keyboardHook_ = InstalledHook::Install(HookKind::Keyboard, keyboard, *library_);
    ASSERT_NE(mouseHook_, nullptr);
    ASSERT_NE(keyboardHook_, nullptr);
    status_ = status();
    status_->WheelSteps = 10;
  }
  void TearDown() override {
    keyboardHook_.reset();
    mouseHook_.reset();
    library_.reset();
  }

  // Copies: the record's fields are packed and unaligned.
  std::int32_t MouseX() const { return status_->MouseX; }
  std::int32_t MouseY() const { return status_->MouseY; }
  double NormX() const { return status_->NormX; }
  double NormY() const { return status_->NormY; }
  bool Down(int code) const { return status_->Keys[code] != 0; }

  bool PointerAt(int x, int y) const { return MouseX() == x && MouseY() == y; }

  std::unique_ptr<Library> library_;
  std::unique_ptr<InstalledHook> mouseHook_;
  std::unique_ptr<InstalledHook> keyboardHook_;
  InputStatus* status_ = nullptr;
};

TEST_F(X11PlatformTest, TheScreenSizeIsKnownWithoutAServerRoundTrip) {
  EXPECT_EQ(GetSystemMetrics(win::SM_CXSCREEN), kWidth);
  EXPECT_EQ(GetSystemMetrics(win::SM_CYSCREEN), kHeight);
  EXPECT_EQ(GetSystemMetrics(42), 0);
}

TEST_F(X11PlatformTest, FollowsAChangeOfThePrimaryScreensMode) {
  // Back to the fixture's size whatever happens: the other tests share the display.
  struct RestoreMode {
    ~RestoreMode() { Shell("xrandr --output screen --mode 1280x1024 2>&1"); }
  } restore;
  Shell(
      "xrandr --newmode 800x600_stickvane 38.25 800 832 912 1024 600 603 607 624 2>&1;"
      "xrandr --addmode screen 800x600_stickvane 2>&1;"
      "xrandr --output screen --primary --mode 800x600_stickvane 2>&1");
  ASSERT_TRUE(PumpUntil([] {
    return GetSystemMetrics(win::SM_CXSCREEN) == 800 && GetSystemMetrics(win::SM_CYSCREEN) == 600;
  })) << GetSystemMetrics(win::SM_CXSCREEN)
      << " x " << GetSystemMetrics(win::SM_CYSCREEN);

  // Moves are spread over the new size.
  SystemPointer pointer;
  pointer.MoveAbsolute({32768, 32768});
  EXPECT_TRUE(PointerAt(400, 300)) << MouseX() << "," << MouseY();
  EXPECT_EQ(NormX(), 0.5);

  Shell("xrandr --output screen --mode 1280x1024 2>&1");
  ASSERT_TRUE(PumpUntil([] { return GetSystemMetrics(win::SM_CXSCREEN) == kWidth; }));
  EXPECT_EQ(GetSystemMetrics(win::SM_CYSCREEN), kHeight);
}

TEST_F(X11PlatformTest, WarpedPointerMovesReachTheHook) {
  struct Case {
    int x;
    int y;
    double normX;
    double normY;
  };
  const Case cases[] = {
      {0, 0, 0.0, 0.0},
      {kWidth - 1, kHeight - 1, (kWidth - 1.0) / kWidth, (kHeight - 1.0) / kHeight},
      {640, 256, 0.5, 0.25},
      {320, 768, 0.25, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Xdotool("mousemove " + std::to_string(c.x) + " " + std::to_string(c.y));
    ASSERT_TRUE(PumpUntil([&] { return PointerAt(c.x, c.y); }))
        << "the hook has " << MouseX() << "," << MouseY();
    EXPECT_EQ(NormX(), c.normX);
    EXPECT_EQ(NormY(), c.normY);
  }
}

TEST_F(X11PlatformTest, KeysReachTheHookAsWindowsCodes) {
  struct Case {
    const char* name;
    int code;
  };
  // KP_Home is what the keypad's 7 gives unshifted; it keeps the number's code.
  const Case cases[] = {{"a", 'A'},         {"F1", 0x70},         {"Escape", 27},
                        {"Control_L", 162}, {"Shift_R", 161},     {"Alt_L", 164},
                        {"Super_L", 91},    {"bracketleft", 219}, {"KP_Home", 0x67}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Xdotool(std::string("keydown ") + c.name);
    ASSERT_TRUE(PumpUntil([&] { return Down(c.code); }));
    EXPECT_EQ(status_->LastKey, c.code);
    Xdotool(std::string("keyup ") + c.name);
    ASSERT_TRUE(PumpUntil([&] { return !Down(c.code); }));
  }
}

TEST_F(X11PlatformTest, TheGenericModifiersFollowTheLeftAndRightKeys) {
  Xdotool("keydown Alt_L keydown Control_R");
  ASSERT_TRUE(PumpUntil([&] { return Down(vk::kAlt) && Down(vk::kControl); }));
  Xdotool("keyup Alt_L keyup Control_R");
  ASSERT_TRUE(PumpUntil([&] { return !Down(vk::kAlt) && !Down(vk::kControl); }));
}

TEST_F(X11PlatformTest, ButtonsAndTheWheelReachTheHook) {
  struct Case {
    int button;
    int code;
  };
  for (const Case& c :
       {Case{1, vk::kLeftButton}, Case{2, vk::kMiddleButton}, Case{3, vk::kRightButton}}) {
    SCOPED_TRACE(c.button);
    Xdotool("mousedown " + std::to_string(c.button));
    ASSERT_TRUE(PumpUntil([&] { return Down(c.code); }));
    EXPECT_EQ(status_->LastKey, c.code);
    Xdotool("mouseup " + std::to_string(c.button));
    ASSERT_TRUE(PumpUntil([&] { return !Down(c.code); }));
  }

  const std::int32_t total = status_->WheelTotal;
  Xdotool("click 4 click 4 click 4 click 5");
  ASSERT_TRUE(PumpUntil([&] { return status_->WheelTotal == total + 240; }))
      << "wheel total " << std::int32_t{status_->WheelTotal} << ", was " << total;
  // The horizontal wheel and the extra buttons are not recorded.
  Xdotool("click 6 click 7 click 8 click 9");
  Settle();
  EXPECT_EQ(std::int32_t{status_->WheelTotal}, total + 240);
}

// As on Windows, where an injected move joins the input behind what came before it: a key
// pressed before the move reaches the hook before the move's call returns, and the record ends
// at the injected place.
TEST_F(X11PlatformTest, InputFromBeforeAnInjectedMoveReachesTheHookFirst) {
  Xdotool("mousemove 100 900");
  ASSERT_TRUE(PumpUntil([&] { return PointerAt(100, 900); }));
  // xdotool has ended: the server has sent the press, which no event loop has handed on.
  Xdotool("keydown b");
  SystemPointer pointer;
  pointer.MoveAbsolute({32768, 32768});
  EXPECT_TRUE(Down('B'));
  EXPECT_TRUE(PointerAt(640, 512)) << MouseX() << "," << MouseY();
  Xdotool("keyup b");
  ASSERT_TRUE(PumpUntil([&] { return !Down('B'); }));
}

TEST_F(X11PlatformTest, AnInjectedMoveReachesTheHookBeforeTheCallReturns) {
  Xdotool("mousemove 100 900");
  ASSERT_TRUE(PumpUntil([&] { return PointerAt(100, 900); }));

  // No event loop between the move and the checks, as in the tick's two re-centring steps.
  SystemPointer pointer;
  pointer.MoveAbsolute({32768, static_cast<std::int32_t>(900 * 65536.0 / kHeight + 0.5)});
  EXPECT_TRUE(PointerAt(640, 900)) << MouseX() << "," << MouseY();
  pointer.MoveAbsolute({static_cast<std::int32_t>(MouseX() * 65536.0 / kWidth + 0.5), 32768});
  EXPECT_TRUE(PointerAt(640, 512)) << MouseX() << "," << MouseY();
  EXPECT_EQ(Xdotool("getmouselocation --shell").substr(0, 12), "X=640\nY=512\n");
}

// The reports between ticks in the stick modes that follow the mouse's motion, where the place
// does not matter: keys and buttons reach the hooks at once, and the round trip that says where
// the pointer went waits for the next catch-up that asks, which still reports the move. Where
// the place matters, a report's catch-up asks.
TEST_F(X11PlatformTest,
       ACatchUpForAReportLeavesWhereThePointerWentToTheNextWhileThePlaceDoesNotMatter) {
  SetInputNeeds({.placeMatters = false, .reportWithinMs = 1});
  Xdotool("mousemove 10 10");
  ASSERT_TRUE(PumpUntil([&] { return PointerAt(10, 10); }));
  Xdotool("mousemove_relative 20 0 keydown c");
  ASSERT_TRUE(PumpUntil([&] { return Down('C'); }, CatchUpReach::Report));
  EXPECT_TRUE(PointerAt(10, 10)) << MouseX() << "," << MouseY();
  // A warp waits too.
  Xdotool("mousemove 100 200 keyup c");
  ASSERT_TRUE(PumpUntil([&] { return !Down('C'); }, CatchUpReach::Report));
  EXPECT_TRUE(PointerAt(10, 10)) << MouseX() << "," << MouseY();
  CatchUpInput();
  EXPECT_TRUE(PointerAt(100, 200)) << MouseX() << "," << MouseY();

  SetInputNeeds({.placeMatters = true, .reportWithinMs = 1});
  Xdotool("mousemove 300 200");
  ASSERT_TRUE(PumpUntil([&] { return PointerAt(300, 200); }, CatchUpReach::Report));
}

TEST_F(X11PlatformTest, ACatchUpHandsOnEverythingTheServerSentBeforeIt) {
  Xdotool("mousemove 10 10");
  ASSERT_TRUE(PumpUntil([&] { return PointerAt(10, 10); }));
  // xdotool has ended, so the server has handled its requests; no event loop runs between the
  // input and the checks, as in a click handler that starts a capture.
  Xdotool("mousemove 30 40 keydown b mousedown 3");
  CatchUpInput(CatchUpReach::Sent);
  EXPECT_TRUE(PointerAt(30, 40)) << MouseX() << "," << MouseY();
  EXPECT_TRUE(Down('B'));
  EXPECT_TRUE(Down(vk::kRightButton));
  EXPECT_EQ(status_->LastKey, vk::kRightButton);
  Xdotool("mouseup 3 keyup b");
  CatchUpInput(CatchUpReach::Sent);
  EXPECT_FALSE(Down('B'));
  EXPECT_FALSE(Down(vk::kRightButton));
  EXPECT_EQ(status_->LastKey, 'B');
}

// A warp makes no input event; at rest nothing is asked of the server, so the hooks learn of a
// warp only from the warp watch.
TEST(X11WarpWatchTest, TellsOfWarpsByAnyClientAndOfNothingElse) {
  x11::DisplayPtr display(XOpenDisplay(nullptr));
  ASSERT_NE(display, nullptr);
  int xinput = 0;
  int event = 0;
  int error = 0;
  ASSERT_TRUE(XQueryExtension(display.get(), "XInputExtension", &xinput, &event, &error));
  const auto watch = x11::WarpWatch::Open(display.get(), xinput);
  ASSERT_NE(watch, nullptr) << "the server has no RECORD extension";
  const auto warpSeen = [&] {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
      if (watch->TakeWarps()) return true;
      QThread::msleep(10);
    }
    return false;
  };

  Xdotool("mousemove 50 60");
  EXPECT_TRUE(warpSeen()) << "xdotool's warp";
  EXPECT_FALSE(watch->TakeWarps()) << "a warp is told once";
  // A device's move is an input event, which the hooks hear of anyway; a key is no move.
  Xdotool("mousemove_relative 5 5 key shift");
  QThread::msleep(200);
  EXPECT_FALSE(watch->TakeWarps());
  Xdotool("mousemove 640 512");
  EXPECT_TRUE(warpSeen()) << "a second warp";
}

TEST_F(X11PlatformTest, AFloodIsHandedOnInTurnsAndNothingIsLost) {
  constexpr int kClicks = 20000;
  const std::int32_t before = status_->WheelTotal;
  std::unique_ptr<Display, int (*)(Display*)> generator(XOpenDisplay(nullptr), XCloseDisplay);
  ASSERT_NE(generator, nullptr);
  for (int i = 0; i < kClicks; ++i) {
    XTestFakeButtonEvent(generator.get(), 4, True, CurrentTime);
    XTestFakeButtonEvent(generator.get(), 4, False, CurrentTime);
  }
  XTestFakeKeyEvent(generator.get(), XKeysymToKeycode(generator.get(), XK_c), True, CurrentTime);
  XSync(generator.get(), False);
  // A re-centring move waits for the server's answer, and the whole flood, sent before it, is
  // read on the way. A source that then handled all it holds in one go would keep every timer
  // of the program waiting until the end.
  SystemPointer().MoveAbsolute({32768, 32768});

  const auto handled = [&] { return (std::int32_t{status_->WheelTotal} - before) / 120; };
  int turnsBetween = 0;
  QTimer everyTurn;
  QObject::connect(&everyTurn, &QTimer::timeout, [&] {
    if (handled() > 0 && handled() < kClicks) ++turnsBetween;
  });
  everyTurn.start(0);
  QElapsedTimer clock;
  clock.start();
  while (!Down('C') && clock.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  everyTurn.stop();
  XTestFakeKeyEvent(generator.get(), XKeysymToKeycode(generator.get(), XK_c), False, CurrentTime);
  XSync(generator.get(), False);

  EXPECT_TRUE(Down('C'));
  EXPECT_EQ(handled(), kClicks);
  EXPECT_GT(turnsBetween, 0) << "the flood was handled in one turn of the event loop";
  ASSERT_TRUE(PumpUntil([&] { return !Down('C'); }));
}

TEST_F(X11PlatformTest, RemovedHooksHearNothingMore) {
  Xdotool("mousemove 10 10");
  ASSERT_TRUE(PumpUntil([&] { return PointerAt(10, 10); }));
  mouseHook_.reset();
  keyboardHook_.reset();
  Xdotool("mousemove 20 20 keydown a");
  Settle();
  EXPECT_TRUE(PointerAt(10, 10));
  EXPECT_FALSE(Down('A'));
  Xdotool("keyup a");

  // Installed again, the source opens again.
  const auto mouse = reinterpret_cast<hook::HookProc>(library_->Find("HookMouse"));
  mouseHook_ = InstalledHook::Install(HookKind::Mouse, mouse, *library_);
  ASSERT_NE(mouseHook_, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return PointerAt(20, 20); }));
}

}  // namespace
}  // namespace stickvane::platform

int main(int argc, char** argv) {
  // The program runs on Qt's event loop, which the platform's X connection is watched by.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
