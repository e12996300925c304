// Runs inside the test machine (the host's files shared read-only): the kernel input source
// against real kernel devices. A mouse and a keyboard made through uinput are read as the
// hooks' records, and through the real hook library into its input record; a mouse plugged in
// later is read too, and its held button let go when it is unplugged; Stickvane's own joystick
// and pointer are never read. Prints the source's processor time while a mouse moves at
// 1000 events a second and while nothing happens. Exit status 0 when every check holds.
//
// With --libinput the guest runs udev, as a desktop does, so the source reads its devices
// through libinput: the pointer then moves as the desktop's accelerated pointer does (checked by
// direction), the mouse's own counts stay exact, and a touchpad moves the pointer and scrolls.
#include <linux/input.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "emulation/joystick_report.h"
#include "hook/hook.h"
#include "hook/input_status.h"
#include "hook/win_types.h"
#include "platform/library.h"
#include "platform/linux/kernel_input_source.h"
#include "platform/linux/uinput_joystick.h"
#include "platform/mouse_motion.h"
#include "test_devices.h"
#include "vm_check.h"

namespace {

using namespace stickvane;
using platform::HookKind;
using platform::evdev::InputSource;
using namespace vm_check;

struct Seen {
  HookKind kind;
  unsigned message;
  win::MSLLHOOKSTRUCT mouse{};
  win::KBDLLHOOKSTRUCT key{};
};
std::vector<Seen> gSeen;
bool gLibinput = false;  // udev runs and the devices are read through libinput

win::LRESULT RecordMouse(int, win::WPARAM message, win::LPARAM record) {
  gSeen.push_back({HookKind::Mouse, static_cast<unsigned>(message),
                   *reinterpret_cast<const win::MSLLHOOKSTRUCT*>(record)});
  return 0;
}

win::LRESULT RecordKey(int, win::WPARAM message, win::LPARAM record) {
  Seen seen{HookKind::Keyboard, static_cast<unsigned>(message)};
  seen.key = *reinterpret_cast<const win::KBDLLHOOKSTRUCT*>(record);
  gSeen.push_back(seen);
  return 0;
}

// Runs the event loop until `done` holds or a few seconds pass.
bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void Pump(int ms) {
  PumpUntil([] { return false; }, ms);
}

std::unique_ptr<TestDevice> MakeMouse(const char* name) {
  return std::make_unique<TestDevice>(test_devices::Named(test_devices::Mouse(), name));
}

std::unique_ptr<TestDevice> MakeKeyboard() {
  return std::make_unique<TestDevice>(test_devices::Keyboard());
}

// The event node's folder in sysfs of the device with this name, empty when there is none.
std::string SysfsNodeNamed(std::string_view name) {
  for (int i = 0; i < 64; ++i) {
    const std::string folder = "/sys/class/input/event" + std::to_string(i);
    std::FILE* file = std::fopen((folder + "/device/name").c_str(), "r");
    if (file == nullptr) continue;
    char text[256] = {};
    const bool read = std::fgets(text, sizeof text, file) != nullptr;
    std::fclose(file);
    std::string_view line = text;
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (read && line == name) return folder;
  }
  return {};
}

// What udev's own input classification (input_id) says of the device with this name.
std::string UdevInputProperties(std::string_view name) {
  const std::string node = SysfsNodeNamed(name);
  Expect(!node.empty(), std::string(name) + ": event node in sysfs");
  if (node.empty()) return {};
  const std::string command = "udevadm test-builtin input_id " + node + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  Expect(pipe != nullptr, "udevadm runs");
  if (pipe == nullptr) return {};
  std::string output;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) output += line;
  const int status = pclose(pipe);
  Expect(status == 0, "udevadm test-builtin input_id succeeds (is udev installed?)");
  std::printf("udev check: %.*s: %s", static_cast<int>(name.size()), name.data(), output.c_str());
  return output;
}

bool HasProperty(const std::string& properties, std::string_view property) {
  return properties.find(std::string(property) + "\n") != std::string::npos;
}

// The joystick: a joystick, and neither a mouse nor a keyboard, which games and SDL would
// otherwise take it for or pass over.
void CheckUdevSaysJoystick() {
  const std::string joystick = UdevInputProperties("Stickvane Virtual Joystick");
  Expect(HasProperty(joystick, "ID_INPUT=1"), "udev: ID_INPUT=1");
  Expect(HasProperty(joystick, "ID_INPUT_JOYSTICK=1"), "udev: ID_INPUT_JOYSTICK=1");
  Expect(joystick.find("ID_INPUT_MOUSE") == std::string::npos, "udev: not a mouse");
  Expect(joystick.find("ID_INPUT_KEYBOARD") == std::string::npos, "udev: not a keyboard");
  Expect(joystick.find("ID_INPUT_KEY=") == std::string::npos, "udev: no keys");
}

// The pointer that moves the visible pointer when re-centring: a mouse to compositors, never a
// joystick to games.
void CheckUdevSaysPointer() {
  const std::string pointer = UdevInputProperties("Stickvane Pointer");
  Expect(HasProperty(pointer, "ID_INPUT_MOUSE=1"), "udev: the pointer is a mouse");
  Expect(pointer.find("ID_INPUT_JOYSTICK") == std::string::npos, "udev: not a joystick");
}

// The pointer device's event node, opened for reading.
platform::linux_input::UniqueFd OpenPointerDevice() {
  const std::string folder = SysfsNodeNamed("Stickvane Pointer");
  if (folder.empty()) return {};
  return OpenEventNode("/dev/input/" + folder.substr(folder.rfind('/') + 1));
}

// Where the pointer device was last put, in its 0..65535 range.
std::pair<int, int> PointerDevicePlace() {
  const platform::linux_input::UniqueFd fd = OpenPointerDevice();
  return {AxisValue(fd.get(), ABS_X).value_or(-1), AxisValue(fd.get(), ABS_Y).value_or(-1)};
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::size_t Count(unsigned message) {
  std::size_t n = 0;
  for (const Seen& s : gSeen) n += s.message == message ? 1 : 0;
  return n;
}

// What the steps share: our joystick, the test devices, and the source reading them through the
// hook library. Declared in the order they are made, so that they go in the reverse one.
struct Rig {
  platform::UinputJoystick joystick;
  std::unique_ptr<TestDevice> mouse;
  std::unique_ptr<TestDevice> keyboard;
  std::unique_ptr<TestDevice> touchpad;  // only with udev: libinput alone reads it
  std::unique_ptr<platform::Library> library;
  InputStatus* status = nullptr;
  void* registrations[4] = {};
  InputSource* source = nullptr;
  int width = 0;
  int height = 0;
};

// The joystick and the test devices exist before the source starts; the joystick is ours and
// must not be read even though it sends all the time.
void MakeDevices(Rig& rig) {
  Expect(rig.joystick.Open(), "our joystick opens: " + rig.joystick.LastError());
  rig.mouse = MakeMouse("Stickvane Test Mouse");
  rig.keyboard = MakeKeyboard();
  if (gLibinput) rig.touchpad = std::make_unique<TestDevice>(test_devices::Touchpad());
  Pump(300);
  CheckUdevSaysJoystick();
  if (gLibinput) {
    Expect(HasProperty(UdevInputProperties("Stickvane Test Touchpad"), "ID_INPUT_TOUCHPAD=1"),
           "udev: the touchpad is a touchpad");
  }
}

// The source is read two ways at once: as the hooks' records, and through the real hook library
// into the input record the program reads. False when there is nothing left to check.
bool OpenSource(Rig& rig) {
  rig.library = platform::Library::LoadFromProgramFolder("libHook.so");
  Expect(rig.library != nullptr, "libHook.so loads");
  if (!rig.library) return false;
  const auto hookMouse = reinterpret_cast<hook::HookProc>(rig.library->Find("HookMouse"));
  const auto hookKeyboard = reinterpret_cast<hook::HookProc>(rig.library->Find("HookKeyboard"));
  const auto getStatus =
      reinterpret_cast<hook::GetInputStatusProc>(rig.library->Find("GetInputStatus"));
  Expect(hookMouse && hookKeyboard && getStatus, "the hook library's exports");
  if (!hookMouse || !hookKeyboard || !getStatus) return false;
  rig.status = getStatus();

  rig.registrations[0] = InputSource::Register(HookKind::Mouse, RecordMouse);
  rig.registrations[1] = InputSource::Register(HookKind::Keyboard, RecordKey);
  rig.registrations[2] = InputSource::Register(HookKind::Mouse, hookMouse);
  rig.registrations[3] = InputSource::Register(HookKind::Keyboard, hookKeyboard);
  rig.source = InputSource::Current();
  Expect(rig.source != nullptr && rig.registrations[3] != nullptr, "the source opens");
  if (rig.source == nullptr) return false;
  Expect(rig.source->Problem().empty(), "a mouse is read: " + rig.source->Problem());
  return true;
}

// The toolkit's screen (the offscreen platform's) is the one the hooks report; the pointer
// starts in its middle.
void CheckPointerStartsInTheMiddle(Rig& rig) {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  rig.width = screen.width();
  rig.height = screen.height();
  std::printf("kernel input check: screen %d x %d\n", rig.width, rig.height);
  ExpectEq(rig.source->Position().x, rig.width / 2, "pointer x at start");
  ExpectEq(rig.source->Position().y, rig.height / 2, "pointer y at start");
}

// Motion: one frame, one move.
void CheckMotion(Rig& rig) {
  const InputStatus& status = *rig.status;
  rig.mouse->Write(EV_REL, REL_X, 100);
  rig.mouse->Write(EV_REL, REL_Y, -50);
  rig.mouse->Frame();
  Expect(PumpUntil([] { return !gSeen.empty(); }), "a move arrives");
  if (!gSeen.empty()) {
    ExpectEq(gSeen[0].message, win::WM_MOUSEMOVE, "move message");
    if (gLibinput) {
      Expect(gSeen[0].mouse.pt.x > rig.width / 2 && gSeen[0].mouse.pt.y < rig.height / 2,
             "accelerated move right and up");
    } else {
      ExpectEq(gSeen[0].mouse.pt.x, rig.width / 2 + 100, "move x");
      ExpectEq(gSeen[0].mouse.pt.y, rig.height / 2 - 50, "move y");
    }
  }
  if (!gSeen.empty()) ExpectEq(status.MouseX, gSeen.back().mouse.pt.x, "hook MouseX");
  ExpectEq(status.ScreenWidth, rig.width, "hook ScreenWidth from the toolkit's screen");
  ExpectEq(status.ScreenHeight, rig.height, "hook ScreenHeight");
}

// The stick modes that follow the mouse take its own counts, whatever the pointer does: only
// while the program collects them, and past the screen's edge too.
void CheckMouseMotion(Rig& rig) {
  platform::CollectMouseMotion(true);
  gSeen.clear();
  rig.mouse->Write(EV_REL, REL_X, 30);
  rig.mouse->Write(EV_REL, REL_Y, 20);
  rig.mouse->Frame();
  rig.mouse->Write(EV_REL, REL_X, -5000);
  rig.mouse->Frame();
  Expect(PumpUntil([] { return gSeen.size() >= 2; }), "the moves arrive");
  const platform::MotionCounts motion = platform::TakeMouseMotion();
  ExpectEq(static_cast<long long>(motion.dx), 30 - 5000, "the mouse's own X counts");
  ExpectEq(static_cast<long long>(motion.dy), 20, "the mouse's own Y counts");
  platform::CollectMouseMotion(false);
  gSeen.clear();
  rig.mouse->Write(EV_REL, REL_X, 5000);
  rig.mouse->Frame();
  Expect(PumpUntil([] { return !gSeen.empty(); }), "a move arrives");
  ExpectEq(static_cast<long long>(platform::TakeMouseMotion().dx), 0,
           "nothing while not collected");
}

// Far past the edges: held inside the screen, as the desktop's pointer would be.
void CheckEdges(Rig& rig) {
  const InputStatus& status = *rig.status;
  gSeen.clear();
  rig.mouse->Write(EV_REL, REL_X, 5000);
  rig.mouse->Write(EV_REL, REL_Y, -5000);
  rig.mouse->Frame();
  Expect(PumpUntil([] { return !gSeen.empty(); }), "an edge move arrives");
  ExpectEq(status.MouseX, rig.width - 1, "pointer held at the right edge");
  ExpectEq(status.MouseY, 0, "pointer held at the top edge");
}

// Each of the five buttons, pressed and released in order, becomes the message a desktop would
// give; the side buttons tell themselves apart in the record's data.
void CheckButtons(Rig& rig) {
  const InputStatus& status = *rig.status;
  gSeen.clear();
  const unsigned buttons[] = {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA};
  for (unsigned b : buttons) {
    rig.mouse->Write(EV_KEY, b, 1);
    rig.mouse->Frame();
    rig.mouse->Write(EV_KEY, b, 0);
    rig.mouse->Frame();
  }
  Expect(PumpUntil([] { return gSeen.size() >= 10; }), "ten button records arrive");
  const unsigned wantButtons[] = {win::WM_LBUTTONDOWN, win::WM_LBUTTONUP,   win::WM_RBUTTONDOWN,
                                  win::WM_RBUTTONUP,   win::WM_MBUTTONDOWN, win::WM_MBUTTONUP,
                                  win::WM_XBUTTONDOWN, win::WM_XBUTTONUP,   win::WM_XBUTTONDOWN,
                                  win::WM_XBUTTONUP};
  for (std::size_t i = 0; i < std::size(wantButtons) && i < gSeen.size(); ++i) {
    ExpectEq(gSeen[i].message, wantButtons[i], "button record " + std::to_string(i));
  }
  if (gSeen.size() >= 10) {
    ExpectEq(gSeen[6].mouse.mouseData, 1u << 16, "side button is XBUTTON1");
    ExpectEq(gSeen[8].mouse.mouseData, 2u << 16, "extra button is XBUTTON2");
  }
  ExpectEq(status.LastKey, 4, "hook LastKey after the middle button");
}

// Wheel: the mouse reports high resolution, so its plain notches are copies and must not count
// twice.
void CheckWheel(Rig& rig) {
  const InputStatus& status = *rig.status;
  gSeen.clear();
  const int wheelBefore = status.WheelTotal;
  rig.mouse->Write(EV_REL, REL_WHEEL_HI_RES, 60);
  rig.mouse->Frame();
  rig.mouse->Write(EV_REL, REL_WHEEL_HI_RES, 60);
  rig.mouse->Write(EV_REL, REL_WHEEL, 1);
  rig.mouse->Frame();
  rig.mouse->Write(EV_REL, REL_WHEEL_HI_RES, -120);
  rig.mouse->Write(EV_REL, REL_WHEEL, -1);
  rig.mouse->Frame();
  Expect(PumpUntil([] { return Count(win::WM_MOUSEWHEEL) >= 2; }), "two wheel records arrive");
  Pump(100);
  ExpectEq(static_cast<long long>(Count(win::WM_MOUSEWHEEL)), 2, "wheel records");
  for (const Seen& seen : gSeen) {
    if (seen.message != win::WM_MOUSEWHEEL) continue;
    ExpectEq(static_cast<short>(seen.mouse.mouseData >> 16), 120, "the first notch is forward");
    break;
  }
  ExpectEq(status.WheelTotal - wheelBefore, 0, "hook WheelTotal forward then back");
}

// Keys, with the keyboard's own Alt and its repeat; Alt is a system key to the hooks, as on
// Windows.
void CheckKeys(Rig& rig) {
  const InputStatus& status = *rig.status;
  TestDevice& keyboard = *rig.keyboard;
  gSeen.clear();
  keyboard.Write(EV_KEY, KEY_Q, 1);
  keyboard.Frame();
  Expect(PumpUntil([] { return !gSeen.empty(); }), "a key arrives");
  if (!gSeen.empty()) {
    ExpectEq(gSeen[0].message, win::WM_KEYDOWN, "key message");
    ExpectEq(gSeen[0].key.vkCode, 'Q', "key code");
    ExpectEq(gSeen[0].key.scanCode, KEY_Q, "scan code");
  }
  ExpectEq(status.Keys['Q'], 1, "hook Keys[Q]");
  keyboard.Write(EV_KEY, KEY_Q, 0);
  keyboard.Write(EV_KEY, KEY_LEFTALT, 1);
  keyboard.Frame();
  Expect(PumpUntil([] { return gSeen.size() >= 3; }), "key up and Alt arrive");
  if (gSeen.size() >= 3) ExpectEq(gSeen[2].message, win::WM_SYSKEYDOWN, "Alt is a system key");
  ExpectEq(status.Keys['Q'], 0, "hook Keys[Q] after release");
  ExpectEq(status.Keys[vk::kLeftAlt], 1, "hook Keys[LAlt]");
  ExpectEq(status.Keys[vk::kAlt], 1, "hook Keys[Alt]");
  keyboard.Write(EV_KEY, KEY_LEFTALT, 0);
  keyboard.Frame();
}

// The same place again still reaches readers (the compositor), though the kernel passes on no
// value equal to the last one: the visible pointer may have moved away meanwhile.
bool SecondRecentringReachesReaders(InputSource& source) {
  const platform::linux_input::UniqueFd fd = OpenPointerDevice();
  source.InjectAbsoluteMove({32768, 32768});
  bool reached = false;
  for (const input_event& event : ReadWaiting(fd.get())) {
    reached = reached || (event.type == EV_ABS && event.code == ABS_X && event.value == 32768);
  }
  return reached;
}

// Re-centring moves the source's pointer at once, before the call returns, as Windows does. The
// visible pointer is sent there too, through the uinput pointer device.
void CheckRecentring(Rig& rig) {
  const InputStatus& status = *rig.status;
  gSeen.clear();
  rig.source->InjectAbsoluteMove({32768, 32768});
  ExpectEq(static_cast<long long>(gSeen.size()), 1, "re-centring reports at once");
  if (!gSeen.empty()) ExpectEq(gSeen[0].mouse.flags, 1, "re-centring move is injected");
  CheckUdevSaysPointer();
  const auto [placeX, placeY] = PointerDevicePlace();
  ExpectEq(placeX, 32768, "pointer device x after re-centring");
  ExpectEq(placeY, 32768, "pointer device y after re-centring");
  Expect(SecondRecentringReachesReaders(*rig.source),
         "a second re-centring to the same place reaches the pointer's readers");
  ExpectEq(status.MouseX, rig.width / 2, "hook MouseX after re-centring");
  ExpectEq(status.MouseY, rig.height / 2, "hook MouseY after re-centring");
  Pump(200);
}

// Catching up reads what is waiting without the event loop, rather than at its next turn.
void CheckCatchUp(Rig& rig) {
  const InputStatus& status = *rig.status;
  gSeen.clear();
  rig.mouse->Write(EV_REL, REL_X, -10);
  rig.mouse->Frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  rig.source->CatchUp(platform::CatchUpReach::Arrived);
  ExpectEq(static_cast<long long>(gSeen.size()), 1, "caught up without the event loop");
  if (gLibinput) {
    Expect(status.MouseX < rig.width / 2, "hook MouseX after catching up: moved left");
  } else {
    ExpectEq(status.MouseX, rig.width / 2 - 10, "hook MouseX after catching up");
  }
}

// A touchpad, which only libinput reads: one finger moves the pointer and counts as the mouse's
// own motion; two fingers scroll, as wheel notches (down, towards the user, is negative).
void CheckTouchpad(Rig& rig) {
  const InputStatus& status = *rig.status;
  rig.source->InjectAbsoluteMove({32768, 32768});
  platform::CollectMouseMotion(true);
  platform::TakeMouseMotion();
  gSeen.clear();
  rig.touchpad->Swipe(1, 1000, 1200, 40, 0, 30, [] { Pump(10); });
  Expect(PumpUntil([&] { return status.MouseX > rig.width / 2 + 20; }),
         "one finger moves the pointer right");
  ExpectEq(status.MouseY, rig.height / 2, "and not up or down");
  const platform::MotionCounts motion = platform::TakeMouseMotion();
  Expect(motion.dx > 20 && motion.dy == 0, "one finger counts as motion to the right");
  platform::CollectMouseMotion(false);

  gSeen.clear();
  const int wheelBefore = status.WheelTotal;
  rig.touchpad->Swipe(2, 1000, 400, 0, 40, 40, [] { Pump(10); });
  Expect(PumpUntil([&] { return status.WheelTotal - wheelBefore <= -2 * 120; }),
         "two fingers down scroll at least two notches down");
  bool allDown = Count(win::WM_MOUSEWHEEL) > 0;
  for (const Seen& seen : gSeen) {
    if (seen.message == win::WM_MOUSEWHEEL) {
      allDown = allDown && static_cast<short>(seen.mouse.mouseData >> 16) < 0;
    }
  }
  Expect(allDown, "every scroll record is downwards");
  ExpectEq(status.MouseY, rig.height / 2, "scrolling leaves the pointer");
}

// Our own joystick sends; nothing of it is read, or the program would take its own output for
// input.
void CheckOwnJoystickIsNotRead(Rig& rig) {
  gSeen.clear();
  JoystickReport report{};
  report.Analog[0] = 1;
  report.Digital[0] = 1;
  Expect(rig.joystick.Send(report), "joystick sends");
  report.Digital[0] = 0;
  rig.joystick.Send(report);
  Pump(500);
  ExpectEq(static_cast<long long>(gSeen.size()), 0, "nothing read from our joystick");
}

// A mouse plugged in now is read; unplugged with its button held, the button is let go, or the
// program would hold it down for good. The first mouse still works after.
void CheckLateMouse(Rig& rig) {
  const InputStatus& status = *rig.status;
  auto late = MakeMouse("Stickvane Late Mouse");
  bool lateSeen = false;
  for (int attempt = 0; attempt < 50 && !lateSeen; ++attempt) {
    Pump(100);
    gSeen.clear();
    late->Write(EV_REL, REL_X, 1);
    late->Frame();
    lateSeen = PumpUntil([] { return !gSeen.empty(); }, 100);
  }
  Expect(lateSeen, "a mouse plugged in after start is read");
  gSeen.clear();
  late->Write(EV_KEY, BTN_LEFT, 1);
  late->Frame();
  Expect(PumpUntil([] { return Count(win::WM_LBUTTONDOWN) == 1; }), "late mouse's button down");
  ExpectEq(status.Keys[1], 1, "hook Keys[left] held");
  late->Unplug();
  Expect(PumpUntil([] { return Count(win::WM_LBUTTONUP) == 1; }),
         "the held button is let go when its mouse is unplugged");
  ExpectEq(status.Keys[1], 0, "hook Keys[left] after unplugging");
  gSeen.clear();
  rig.mouse->Write(EV_REL, REL_Y, 10);
  rig.mouse->Frame();
  Expect(PumpUntil([] { return !gSeen.empty(); }), "the first mouse still reads");
}

// The reading thread's processor time over 5 s of waiting as the program's event loop does:
// blocked until something happens.
double IdleCpuMs() {
  const double start = ThreadCpuMs();
  {
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return ThreadCpuMs() - start;
}

// The reading thread's processor time over 5 s while `mouse` moves at 1000 events a second,
// written from another thread; `moves` counts the records read meanwhile.
double BusyCpuMs(TestDevice& mouse, std::size_t& moves) {
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    auto next = std::chrono::steady_clock::now();
    while (!stop) {
      mouse.Write(EV_REL, REL_X, (next.time_since_epoch().count() / 1000000) % 2 ? 1 : -1);
      mouse.Frame();
      next += std::chrono::milliseconds(1);
      std::this_thread::sleep_until(next);
    }
  });
  const double start = ThreadCpuMs();
  const auto wallStart = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(5)) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    moves += gSeen.size();
    gSeen.clear();
  }
  const double busy = ThreadCpuMs() - start;
  stop = true;
  writer.join();
  return busy;
}

// Figures, not checks: what reading the kernel costs while nothing happens and while a mouse
// moves fast.
void PrintFigures(Rig& rig) {
  gSeen.clear();
  gSeen.reserve(4096);
  const double idle = IdleCpuMs();
  std::size_t moves = 0;
  const double busy = BusyCpuMs(*rig.mouse, moves);
  std::printf(
      "kernel input figures: idle %.1f ms CPU in 5 s (%.2f %%); %zu moves in 5 s, "
      "%.1f ms CPU (%.1f %% of one processor, emulated)\n",
      idle, idle / 50.0, moves, busy, busy / 50.0);
}

// The source is shared by its registrations and goes with the last one.
void CloseSource(Rig& rig) {
  for (void* registration : rig.registrations) InputSource::Unregister(registration);
  Expect(InputSource::Current() == nullptr, "the source closes with its last registration");
}

int Run() {
  Rig rig;
  MakeDevices(rig);
  if (!OpenSource(rig)) return 1;
  CheckPointerStartsInTheMiddle(rig);
  CheckMotion(rig);
  CheckMouseMotion(rig);
  CheckEdges(rig);
  CheckButtons(rig);
  CheckWheel(rig);
  CheckKeys(rig);
  CheckRecentring(rig);
  CheckCatchUp(rig);
  if (gLibinput) CheckTouchpad(rig);
  CheckOwnJoystickIsNotRead(rig);
  CheckLateMouse(rig);
  PrintFigures(rig);
  CloseSource(rig);
  return 0;
}

}  // namespace

// Run as a user outside the input group (nobody): the source opens, reads no mouse, and says
// why with what to do. Prints the problem; exit status 0 when it is the expected one.
int RunUnprivileged() {
  const std::string problem = [] {
    void* registration = InputSource::Register(HookKind::Mouse, RecordMouse);
    const std::string text = InputSource::Current() ? InputSource::Current()->Problem() : "";
    InputSource::Unregister(registration);
    return text;
  }();
  std::printf("kernel input check: as nobody: %s\n", problem.c_str());
  const std::string_view text = problem;
  return text.starts_with("Cannot read the mouse: /dev/input/event") &&
                 text.ends_with(": Permission denied. Add your user to the input group.")
             ? 0
             : 1;
}

// The same program again, without root's rights. The host's build folder may lie where nobody
// cannot reach it (a checkout in a folder of mode 700), so a copy of the program in the guest's
// own temporary folder runs instead.
void CheckUnprivilegedProblem() {
  const char* folder = std::getenv("TMPDIR");
  const std::filesystem::path copy =
      std::filesystem::path(folder != nullptr ? folder : "/tmp") / "kernel_input_vm_check";
  std::error_code error;
  std::filesystem::copy_file("/proc/self/exe", copy,
                             std::filesystem::copy_options::overwrite_existing, error);
  if (!error) {
    std::filesystem::permissions(
        copy,
        std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
            std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
            std::filesystem::perms::others_exec,
        error);
  }
  Expect(!error, "a copy of the program for nobody: " + error.message());
  const std::string self = copy.string();
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    execl(self.c_str(), self.c_str(), "--unprivileged", static_cast<char*>(nullptr));
    _exit(4);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0,
         "without access the source names the node, the reason and the input group");
}

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc > 1 && std::string_view(argv[1]) == "--unprivileged") return RunUnprivileged();
  gLibinput = argc > 1 && std::string_view(argv[1]) == "--libinput";
  const int status = Run();
  CheckUnprivilegedProblem();
  return Finish("kernel input check", status);
}
