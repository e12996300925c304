// The mouse's own motion through Raw Input: the records below the message, and injected moves
// arriving as WM_INPUT while the program collects them.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/mouse_motion.h"
#include "platform/win32/own_input.h"
#include "platform/win32/raw_mouse_motion.h"
#include "send_input.h"

namespace stickvane::platform {
namespace {

RAWMOUSE Mouse(USHORT flags, LONG x, LONG y, ULONG extra = 0) {
  RAWMOUSE mouse{};
  mouse.usFlags = flags;
  mouse.lLastX = x;
  mouse.lLastY = y;
  mouse.ulExtraInformation = extra;
  return mouse;
}

TEST(RawMouseMotionTest, RelativeCountsAsTheyAreAndAbsolutePlacesAsTheirDifferences) {
  const SIZE primary{1024, 768};
  const SIZE desktop{2048, 768};
  const auto mouse = reinterpret_cast<HANDLE>(1);
  const auto tablet = reinterpret_cast<HANDLE>(2);
  const auto remote = reinterpret_cast<HANDLE>(3);
  struct Case {
    HANDLE device;
    RAWMOUSE record;
    double dx;
    double dy;
  };
  const Case cases[] = {
      {mouse, Mouse(MOUSE_MOVE_RELATIVE, 5, -3), 5, -3},
      {mouse, Mouse(MOUSE_MOVE_RELATIVE, -120, 0), -120, 0},
      // An absolute device's first place is where it starts.
      {tablet, Mouse(MOUSE_MOVE_ABSOLUTE, 32768, 32768), 0, 0},
      // The range 0..65535 spans the primary screen: 32767 of it is 32767 / 65535 of its width.
      {tablet, Mouse(MOUSE_MOVE_ABSOLUTE, 65535, 32768), 511.9922, 0},
      {tablet, Mouse(MOUSE_MOVE_ABSOLUTE, 0, 0), -1024, -384.0058593750},
      // Over the virtual desktop the same range spans its pixels; each device keeps its own place.
      {remote, Mouse(MOUSE_MOVE_ABSOLUTE | MOUSE_VIRTUAL_DESKTOP, 0, 0), 0, 0},
      {remote, Mouse(MOUSE_MOVE_ABSOLUTE | MOUSE_VIRTUAL_DESKTOP, 65535, 0), 2048, 0},
      {mouse, Mouse(MOUSE_MOVE_RELATIVE, 1, 1), 1, 1},
      // Injected moves have no device: counts count, and places as those of one more device.
      {nullptr, Mouse(MOUSE_MOVE_RELATIVE, 4, 0), 4, 0},
      {nullptr, Mouse(MOUSE_MOVE_ABSOLUTE, 0, 0), 0, 0},
      {nullptr, Mouse(MOUSE_MOVE_ABSOLUTE, 65535, 65535), 1024, 768},
      // The program's own moves, in whatever form they come (Wine: relative), are no motion.
      {nullptr, Mouse(MOUSE_MOVE_RELATIVE, -20, 0, kOwnInputMark), 0, 0},
      {tablet, Mouse(MOUSE_MOVE_ABSOLUTE, 0, 0, kOwnInputMark), 0, 0},
      {nullptr, Mouse(MOUSE_MOVE_RELATIVE, -20, 0, 1), -20, 0},
  };
  RawMouseMotion raw;
  int n = 0;
  for (const Case& c : cases) {
    const MotionCounts motion = raw.Take(c.device, c.record, primary, desktop);
    EXPECT_NEAR(motion.dx, c.dx, 1e-3) << "case " << n;
    EXPECT_NEAR(motion.dy, c.dy, 1e-3) << "case " << n;
    ++n;
  }
  // After the program put the pointer somewhere, each device starts again where it is next.
  raw.Forget();
  const MotionCounts restart = raw.Take(tablet, Mouse(MOUSE_MOVE_ABSOLUTE, 0, 0), primary, desktop);
  EXPECT_EQ(restart.dx, 0.0);
  EXPECT_EQ(restart.dy, 0.0);
}

// Pumps the messages until `done` holds or `limitMs` have passed; whether it held.
template <typename Done>
bool PumpMessagesUntil(Done done, DWORD limitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start >= limitMs) return false;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

// The motion collected while the messages are pumped, until `enough` says so or two seconds
// have passed.
template <typename Enough>
MotionCounts PumpForMotion(Enough enough) {
  MotionCounts total;
  PumpMessagesUntil(
      [&] {
        const MotionCounts motion = TakeMouseMotion();
        total.dx += motion.dx;
        total.dy += motion.dy;
        return enough(total);
      },
      2000);
  return total;
}

// Wine hands Raw Input to nobody while no window is in the foreground, whatever the flags: seen
// on a desktop whose last window had just closed ("foreground window (null)", one device
// registered, no counts). In use a game's window or the program's own is there; the test shows
// a window of its own and waits until it is in the foreground.
class ForegroundWindow {
 public:
  ForegroundWindow()
      : window_(CreateWindowExA(0, "STATIC", "mouse motion test", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                0, 0, 200, 100, nullptr, nullptr, GetModuleHandleA(nullptr),
                                nullptr)) {}
  ~ForegroundWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  ForegroundWindow(const ForegroundWindow&) = delete;
  ForegroundWindow& operator=(const ForegroundWindow&) = delete;

  bool Take() {
    if (window_ == nullptr) return false;
    SetForegroundWindow(window_);
    return PumpMessagesUntil([this] { return GetForegroundWindow() == window_; }, 5000);
  }

 private:
  HWND window_;
};

// Moves of at most 6 counts: the system's pointer acceleration leaves them alone, and Wine hands
// the accelerated counts to Raw Input too.
TEST(MouseMotionTest, InjectedMovesArriveAsRawInputOnlyWhileCollected) {
  ForegroundWindow foreground;
  ASSERT_TRUE(foreground.Take()) << "the test's window did not come to the foreground";
  CollectMouseMotion(true);
  for (int n = 0; n < 5; ++n) ASSERT_TRUE(test::InjectMouse(MOUSEEVENTF_MOVE, 4, -3));
  const MotionCounts moved =
      PumpForMotion([](const MotionCounts& m) { return m.dx >= 20 && m.dy <= -15; });
  // Where the moves went missing (seen once in a full run under Wine), what the system held then.
  UINT registered = 0;
  GetRegisteredRawInputDevices(nullptr, &registered, sizeof(RAWINPUTDEVICE));
  const auto state = [&] {
    return testing::Message() << "foreground window " << GetForegroundWindow()
                              << ", raw input devices registered " << registered;
  };
  EXPECT_EQ(moved.dx, 20) << state();
  EXPECT_EQ(moved.dy, -15) << state();

  CollectMouseMotion(false);
  ASSERT_TRUE(test::InjectMouse(MOUSEEVENTF_MOVE, 4, -3));
  // Nothing can show that nothing will come; half a second of messages without it will do.
  const DWORD start = GetTickCount();
  const MotionCounts ignored =
      PumpForMotion([start](const MotionCounts&) { return GetTickCount() - start > 500; });
  EXPECT_EQ(ignored.dx, 0);
  EXPECT_EQ(ignored.dy, 0);
}

}  // namespace
}  // namespace stickvane::platform
