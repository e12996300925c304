// What the kernel input source makes of the kernel's events, fed by the tests: key and button
// codes, wheel notches, its own pointer inside the screen, which devices it reads, and which
// source a session gets.
#include <gtest/gtest.h>
#include <libevdev/libevdev.h>
#include <linux/input.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "hook/input_status.h"
#include "hook/win_types.h"
#include "platform/command_line.h"
#include "platform/linux/input_source_choice.h"
#include "platform/linux/kernel_device_roles.h"
#include "platform/linux/kernel_event_translator.h"
#include "platform/linux/kernel_key_codes.h"
#include "platform/linux/kernel_key_layout.h"
#include "platform/linux/uinput_device.h"
#include "test_devices.h"

namespace stickvane::platform::evdev {
namespace {

TEST(KernelKeyTest, KeysGetTheCodesWindowsGivesTheirPlaces) {
  // The kernel numbers the keys of a keyboard row one after the other; Windows names letters and
  // digits by the character, so each row spells out its codes.
  struct Row {
    unsigned first;
    const char* keys;
  };
  for (const Row& row : {Row{KEY_1, "1234567890"}, Row{KEY_Q, "QWERTYUIOP"},
                         Row{KEY_A, "ASDFGHJKL"}, Row{KEY_Z, "ZXCVBNM"}}) {
    for (unsigned i = 0; row.keys[i] != '\0'; ++i) {
      EXPECT_EQ(VirtualKeyOfKernelKey(row.first + i), row.keys[i]) << "key code " << row.first + i;
    }
  }

  // Windows numbers these groups in one run each, in an order the kernel's codes do not follow.
  struct Run {
    int firstVk;
    std::vector<unsigned> codes;
  };
  const Run runs[] = {
      {0x21, {KEY_PAGEUP, KEY_PAGEDOWN, KEY_END, KEY_HOME, KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_DOWN}},
      {0x60,
       {KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4, KEY_KP5, KEY_KP6, KEY_KP7, KEY_KP8, KEY_KP9,
        KEY_KPASTERISK, KEY_KPPLUS, KEY_KPCOMMA, KEY_KPMINUS, KEY_KPDOT, KEY_KPSLASH}},
      {0xBA, {KEY_SEMICOLON, KEY_EQUAL, KEY_COMMA, KEY_MINUS, KEY_DOT, KEY_SLASH, KEY_GRAVE}},
      {0xDB, {KEY_LEFTBRACE, KEY_BACKSLASH, KEY_RIGHTBRACE, KEY_APOSTROPHE}},
      {0x5B, {KEY_LEFTMETA, KEY_RIGHTMETA, KEY_COMPOSE}},
      // The sides of a modifier stay apart.
      {vk::kLeftShift,
       {KEY_LEFTSHIFT, KEY_RIGHTSHIFT, KEY_LEFTCTRL, KEY_RIGHTCTRL, KEY_LEFTALT, KEY_RIGHTALT}},
  };
  for (const Run& run : runs) {
    for (std::size_t i = 0; i < run.codes.size(); ++i) {
      EXPECT_EQ(VirtualKeyOfKernelKey(run.codes[i]), run.firstVk + static_cast<int>(i))
          << "key code " << run.codes[i];
    }
  }

  struct Case {
    unsigned code;
    int vk;
  };
  const Case cases[] = {
      // The function keys come in three runs of kernel codes.
      {KEY_F1, 0x70},
      {KEY_F10, 0x79},
      {KEY_F11, 0x7A},
      {KEY_F12, 0x7B},
      {KEY_F13, 0x7C},
      {KEY_F24, 0x87},
      // Two keys that are one to Windows.
      {KEY_ENTER, 0x0D},
      {KEY_KPENTER, 0x0D},
      {KEY_SYSRQ, 0x2C},
      {KEY_PRINT, 0x2C},
      // Keys of their own, and the ISO keyboard's extra key beside left Shift.
      {KEY_ESC, 0x1B},
      {KEY_PAUSE, 0x13},
      {KEY_102ND, 0xE2},
      // No Windows code: nothing is recorded, also just past the last key known and far beyond.
      {KEY_RESERVED, 0},
      {KEY_MUTE, 0},
      {BTN_LEFT, 0},
      {KEY_F24 + 1, 0},
      {KEY_MAX, 0},
      {0xFFFF, 0},
      {UINT_MAX, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyOfKernelKey(c.code), c.vk) << "key code " << c.code;
  }
}

// The session's layout names each key as the X server's names it for the X11 source: the unshifted
// symbol of the first group.
TEST(KernelKeyLayout, TheSessionsLayoutNamesTheKeysAsTheX11SourceDoes) {
  struct Case {
    const char* layout;
    unsigned code;
    std::uint8_t vk;
  };
  const Case cases[] = {
      {"us", KEY_Q, 'Q'},  {"us", KEY_A, 'A'}, {"us", KEY_Y, 'Y'},   {"fr", KEY_Q, 'A'},
      {"fr", KEY_A, 'Q'},  {"fr", KEY_W, 'Z'}, {"fr", KEY_Z, 'W'},   {"fr", KEY_SEMICOLON, 'M'},
      {"de", KEY_Y, 'Z'},  {"de", KEY_Z, 'Y'}, {"de", KEY_F1, 0x70}, {"de", KEY_LEFTSHIFT, 0xA0},
      {"fr", BTN_LEFT, 0},
  };
  for (const Case& c : cases) {
    const auto layout = KernelKeyLayout::Compile({c.layout, "", "", ""});
    ASSERT_TRUE(layout) << "no keymap for " << c.layout;
    EXPECT_EQ(layout->VirtualKeyOf(c.code), c.vk) << c.layout << " key code " << c.code;
  }
  EXPECT_FALSE(KernelKeyLayout::Compile({"no-such-layout", "", "", ""}));
  // Without a keymap, the US places.
  EXPECT_EQ(KernelKeyLayout().VirtualKeyOf(KEY_Q), 'Q');
}

// The US layout names every key of a PC keyboard as the US places do. Beyond them X has names of
// its own (the keypad's comma is its decimal key, F13 and up are media keys), which both sources
// then follow.
TEST(KernelKeyLayout, TheUsLayoutGivesTheUsPlacesOfEveryKeyOfAPcKeyboard) {
  const auto us = KernelKeyLayout::Compile({"us", "", "", ""});
  ASSERT_TRUE(us);
  for (unsigned code = KEY_ESC; code <= KEY_DELETE; ++code) {
    if (code == 84) continue;  // no key has this number; X puts its third-level shift there
    EXPECT_EQ(us->VirtualKeyOf(code), VirtualKeyOfKernelKey(code)) << "key code " << code;
  }
}

TEST(KernelKeyLayout, TheSystemsSettingsNameTheLayout) {
  const std::string file = testing::TempDir() + "keyboard";
  {
    std::ofstream out(file);
    out << "# KEYBOARD CONFIGURATION FILE\nXKBMODEL=\"pc105\"\nXKBLAYOUT=\"fr\"\n"
           "XKBVARIANT=\"azerty\"\nXKBOPTIONS=\"\"\n";
  }
  unsetenv("XKB_DEFAULT_LAYOUT");
  LayoutNames names = SystemLayoutNames(file.c_str());
  EXPECT_EQ(names.layout, "fr");
  EXPECT_EQ(names.variant, "azerty");
  EXPECT_EQ(names.model, "pc105");
  setenv("XKB_DEFAULT_LAYOUT", "de", 1);
  names = SystemLayoutNames(file.c_str());
  unsetenv("XKB_DEFAULT_LAYOUT");
  EXPECT_EQ(names.layout, "de") << "the environment comes first";
  EXPECT_EQ(SystemLayoutNames("/nonexistent/keyboard").layout, "");
}

// The records the translator hands on, copied out.
struct Delivered {
  HookKind kind;
  unsigned message;
  win::MSLLHOOKSTRUCT mouse{};
  win::KBDLLHOOKSTRUCT key{};
};

class Recorder final : public RecordSink {
 public:
  void Deliver(HookKind kind, unsigned message, const void* record) override {
    Delivered entry{kind, message};
    if (kind == HookKind::Mouse) {
      entry.mouse = *static_cast<const win::MSLLHOOKSTRUCT*>(record);
    } else {
      entry.key = *static_cast<const win::KBDLLHOOKSTRUCT*>(record);
    }
    records.push_back(entry);
  }
  void Motion(double dx, double dy) override {
    motionX += dx;
    motionY += dy;
  }
  std::vector<Delivered> records;
  double motionX = 0;
  double motionY = 0;
};

class TranslatorTest : public ::testing::Test {
 protected:
  TranslatorTest() { translator.SetScreenSize(1920, 1080); }

  void Send(unsigned type, unsigned code, int value, EvdevDeviceState* device = nullptr) {
    input_event event{};
    event.type = static_cast<std::uint16_t>(type);
    event.code = static_cast<std::uint16_t>(code);
    event.value = value;
    translator.Feed(device != nullptr ? *device : mouse, event);
  }
  void Frame() { Send(EV_SYN, SYN_REPORT, 0); }
  void Move(int dx, int dy) {
    if (dx != 0) Send(EV_REL, REL_X, dx);
    if (dy != 0) Send(EV_REL, REL_Y, dy);
    Frame();
  }
  static std::int16_t Delta(const Delivered& record) {
    return static_cast<std::int16_t>(record.mouse.mouseData >> 16);
  }

  Recorder recorder;
  EventTranslator translator{recorder};
  EvdevDeviceState mouse;
  LibinputDeviceState pointer;  // a device libinput reads
};

TEST_F(TranslatorTest, PointerStartsInTheMiddleAndSumsOneFrameIntoOneMove) {
  EXPECT_EQ(translator.Position().x, 960);
  EXPECT_EQ(translator.Position().y, 540);
  Send(EV_REL, REL_X, 30);
  Send(EV_REL, REL_Y, -10);
  Send(EV_REL, REL_X, 70);
  EXPECT_TRUE(recorder.records.empty());  // the frame is not complete yet
  Frame();
  ASSERT_EQ(recorder.records.size(), 1u);
  const Delivered& move = recorder.records[0];
  EXPECT_EQ(move.kind, HookKind::Mouse);
  EXPECT_EQ(move.message, win::WM_MOUSEMOVE);
  EXPECT_EQ(move.mouse.pt.x, 1060);
  EXPECT_EQ(move.mouse.pt.y, 530);
  EXPECT_EQ(move.mouse.flags, 0u);
  Frame();  // a frame without motion reports nothing
  EXPECT_EQ(recorder.records.size(), 1u);
}

TEST_F(TranslatorTest, PointerIsHeldInsideTheScreen) {
  struct Case {
    int dx, dy, x, y;
  };
  // Each step from where the previous one left the pointer.
  const Case cases[] = {
      {-5000, 0, 0, 540},
      {-1, -5000, 0, 0},
      {10, 5, 10, 5},
      {5000, 5000, 1919, 1079},
      {INT_MAX, INT_MAX, 1919, 1079},
      {-1, -1, 1918, 1078},
      {INT_MIN, 0, 0, 1078},
  };
  for (const Case& c : cases) {
    recorder.records.clear();
    Move(c.dx, c.dy);
    ASSERT_EQ(recorder.records.size(), 1u);
    // Pressed against an edge, a move is still a move, as Windows reports it.
    EXPECT_EQ(recorder.records[0].mouse.pt.x, c.x) << c.dx << "," << c.dy;
    EXPECT_EQ(recorder.records[0].mouse.pt.y, c.y) << c.dx << "," << c.dy;
  }
  // Motion summed over a frame cannot overflow.
  for (int i = 0; i < 4; ++i) Send(EV_REL, REL_X, INT_MAX);
  Frame();
  EXPECT_EQ(translator.Position().x, 1919);
}

TEST_F(TranslatorTest, SmallerScreenPullsThePointerInAndReCentringMovesItAtOnce) {
  Move(900, 500);
  translator.SetScreenSize(1280, 720);
  EXPECT_EQ(translator.Position().x, 1279);
  EXPECT_EQ(translator.Position().y, 719);
  recorder.records.clear();
  translator.MoveTo(640, 5000, 0x01);
  ASSERT_EQ(recorder.records.size(), 1u);
  EXPECT_EQ(recorder.records[0].message, win::WM_MOUSEMOVE);
  EXPECT_EQ(recorder.records[0].mouse.pt.x, 640);
  EXPECT_EQ(recorder.records[0].mouse.pt.y, 719);
  EXPECT_EQ(recorder.records[0].mouse.flags, 0x01u);  // injected
}

TEST(TranslatorScreenTest, UnknownScreenKeepsThePointerAtTheOriginUntilOneIsKnown) {
  Recorder recorder;
  EventTranslator translator(recorder);
  EvdevDeviceState device;
  input_event event{};
  event.type = EV_REL;
  event.code = REL_X;
  event.value = 50;
  translator.Feed(device, event);
  event = {};
  event.type = EV_SYN;
  translator.Feed(device, event);
  EXPECT_EQ(translator.Position().x, 0);
  translator.SetScreenSize(800, 600);
  EXPECT_EQ(translator.Position().x, 400);
  EXPECT_EQ(translator.Position().y, 300);
}

TEST_F(TranslatorTest, ButtonsBecomeTheirMouseMessagesAtThePointer) {
  struct Case {
    unsigned code;
    unsigned down, up;
    std::uint32_t data;
  };
  const Case cases[] = {
      {BTN_LEFT, win::WM_LBUTTONDOWN, win::WM_LBUTTONUP, 0},
      {BTN_RIGHT, win::WM_RBUTTONDOWN, win::WM_RBUTTONUP, 0},
      {BTN_MIDDLE, win::WM_MBUTTONDOWN, win::WM_MBUTTONUP, 0},
      {BTN_SIDE, win::WM_XBUTTONDOWN, win::WM_XBUTTONUP, 1u << 16},
      {BTN_EXTRA, win::WM_XBUTTONDOWN, win::WM_XBUTTONUP, 2u << 16},
  };
  for (const Case& c : cases) {
    recorder.records.clear();
    Send(EV_KEY, c.code, 1);
    Send(EV_KEY, c.code, 2);  // buttons do not repeat; ignored if a device says so
    Send(EV_KEY, c.code, 0);
    ASSERT_EQ(recorder.records.size(), 2u) << c.code;
    EXPECT_EQ(recorder.records[0].message, c.down);
    EXPECT_EQ(recorder.records[1].message, c.up);
    EXPECT_EQ(recorder.records[0].mouse.mouseData, c.data);
    EXPECT_EQ(recorder.records[0].mouse.pt.x, 960);
  }
  recorder.records.clear();
  Send(EV_KEY, BTN_TASK, 1);
  Send(EV_KEY, BTN_TRIGGER, 1);
  EXPECT_TRUE(recorder.records.empty());
}

TEST_F(TranslatorTest, MotionBeforeAButtonInTheSameFrameIsReportedFirst) {
  Send(EV_REL, REL_X, 40);
  Send(EV_KEY, BTN_LEFT, 1);
  Frame();
  ASSERT_EQ(recorder.records.size(), 2u);
  EXPECT_EQ(recorder.records[0].message, win::WM_MOUSEMOVE);
  EXPECT_EQ(recorder.records[1].message, win::WM_LBUTTONDOWN);
  EXPECT_EQ(recorder.records[1].mouse.pt.x, 1000);
}

TEST_F(TranslatorTest, DroppedFrameLosesItsPartialMotionOnly) {
  Send(EV_REL, REL_X, 500);
  EventTranslator::DropFrame(mouse);
  Frame();
  EXPECT_TRUE(recorder.records.empty());
  Move(5, 0);
  EXPECT_EQ(translator.Position().x, 965);
}

TEST_F(TranslatorTest, WheelNotchesAre120EachAndHighResolutionTurnsAreSummedToNotches) {
  Send(EV_REL, REL_WHEEL, 1);
  Send(EV_REL, REL_WHEEL, -1);
  Send(EV_REL, REL_WHEEL, 3);
  Send(EV_REL, REL_HWHEEL, 1);
  ASSERT_EQ(recorder.records.size(), 4u);
  EXPECT_EQ(recorder.records[0].message, win::WM_MOUSEWHEEL);
  EXPECT_EQ(recorder.records[0].mouse.mouseData, 0x00780000u);
  EXPECT_EQ(recorder.records[1].mouse.mouseData, 0xFF880000u);  // -120
  EXPECT_EQ(Delta(recorder.records[2]), 360);
  EXPECT_EQ(recorder.records[3].message, win::WM_MOUSEHWHEEL);
  EXPECT_EQ(Delta(recorder.records[3]), 120);

  // A smooth wheel says each notch twice: in parts of 1/120, and as a whole notch.
  EvdevDeviceState smooth;
  smooth.hiResWheel = true;
  smooth.hiResHWheel = true;
  recorder.records.clear();
  Send(EV_REL, REL_WHEEL_HI_RES, 60, &smooth);
  EXPECT_TRUE(recorder.records.empty());
  Send(EV_REL, REL_WHEEL_HI_RES, 90, &smooth);  // 150: one notch, 30 carried
  Send(EV_REL, REL_WHEEL, 1, &smooth);          // the same notch again: not counted
  Send(EV_REL, REL_WHEEL_HI_RES, 90, &smooth);  // 120: another
  Send(EV_REL, REL_WHEEL_HI_RES, -30, &smooth);
  Send(EV_REL, REL_WHEEL_HI_RES, -100, &smooth);  // back past a notch
  Send(EV_REL, REL_HWHEEL_HI_RES, -120, &smooth);
  Send(EV_REL, REL_HWHEEL, -1, &smooth);
  ASSERT_EQ(recorder.records.size(), 4u);
  EXPECT_EQ(Delta(recorder.records[0]), 120);
  EXPECT_EQ(Delta(recorder.records[1]), 120);
  EXPECT_EQ(Delta(recorder.records[2]), -120);
  EXPECT_EQ(recorder.records[3].message, win::WM_MOUSEHWHEEL);
  EXPECT_EQ(Delta(recorder.records[3]), -120);

  // More notches than one record can carry are capped at a whole number of notches.
  recorder.records.clear();
  Send(EV_REL, REL_WHEEL, 100000);
  ASSERT_EQ(recorder.records.size(), 1u);
  EXPECT_EQ(Delta(recorder.records[0]), 273 * 120);
}

// What libinput hands on: motion in fractions of a pixel with and without acceleration, a pen's
// places, scrolling in 1/120 notch or in motion units, keys without repeats.
TEST_F(TranslatorTest, LibinputMotionMovesThePointerInWholePixelsAndTheStickByItsOwnCounts) {
  struct Step {
    double dx, dy, rawDx, rawDy;
    int x, y;           // the pointer after the step
    std::size_t moves;  // move records so far
  };
  const Step steps[] = {
      {0.4, 0, 0.2, 0, 960, 540, 0},  // short of a pixel: no move, but the stick's motion
      {0.4, 0, 0.2, 0, 960, 540, 0},
      {0.4, -2.5, 0.2, -1, 961, 538, 1},  // the parts add up to a pixel
      {-3000, 0, -1500, 0, 0, 538, 2},    // held inside the screen
  };
  for (const Step& s : steps) {
    translator.PointerMotion(pointer, s.dx, s.dy, s.rawDx, s.rawDy);
    EXPECT_EQ(translator.Position().x, s.x) << s.dx;
    EXPECT_EQ(translator.Position().y, s.y) << s.dy;
    EXPECT_EQ(recorder.records.size(), s.moves) << s.dx;
  }
  EXPECT_DOUBLE_EQ(recorder.motionX, -1499.4);
  EXPECT_DOUBLE_EQ(recorder.motionY, -1);

  // A pen: its first place after coming near is a jump, not motion; then the differences are.
  LibinputDeviceState pen;
  recorder.motionX = recorder.motionY = 0;
  translator.PointerAt(pen, 100.7, 200.2);
  EXPECT_EQ(translator.Position().x, 100);
  EXPECT_EQ(translator.Position().y, 200);
  translator.PointerAt(pen, 130.7, 190.2);
  EventTranslator::PenLeft(pen);
  translator.PointerAt(pen, 1000, 1000);
  translator.PointerAt(pen, 5000, -10);
  EXPECT_DOUBLE_EQ(recorder.motionX, 30 + 4000);
  EXPECT_DOUBLE_EQ(recorder.motionY, -10 - 1010);
  EXPECT_EQ(translator.Position().x, 1919);
  EXPECT_EQ(translator.Position().y, 0);
}

TEST_F(TranslatorTest, LibinputScrollingBecomesWholeNotchesAndHeldKeysAreLetGo) {
  translator.Scroll(pointer, false, 60);
  EXPECT_TRUE(recorder.records.empty());
  translator.Scroll(pointer, false, 90);    // 150: one notch, 30 carried
  translator.Scroll(pointer, false, -270);  // -240: two back
  translator.Scroll(pointer, true, 125);
  translator.Scroll(pointer, false, 1e300);  // capped, as the kernel's are
  ASSERT_EQ(recorder.records.size(), 4u);
  EXPECT_EQ(recorder.records[0].message, win::WM_MOUSEWHEEL);
  EXPECT_EQ(Delta(recorder.records[0]), 120);
  EXPECT_EQ(Delta(recorder.records[1]), -240);
  EXPECT_EQ(recorder.records[2].message, win::WM_MOUSEHWHEEL);
  EXPECT_EQ(Delta(recorder.records[2]), 120);
  EXPECT_EQ(Delta(recorder.records[3]), 273 * 120);

  recorder.records.clear();
  translator.KeyChange(pointer, BTN_LEFT, true);
  translator.KeyChange(pointer, KEY_Q, true);
  translator.KeyChange(pointer, KEY_W, true);
  translator.KeyChange(pointer, KEY_W, false);
  translator.KeyChange(pointer, KEY_MAX + 1, true);  // no such key: passed over
  ASSERT_EQ(recorder.records.size(), 4u);
  EXPECT_EQ(recorder.records[0].message, win::WM_LBUTTONDOWN);
  EXPECT_EQ(recorder.records[1].key.vkCode, 'Q');
  recorder.records.clear();
  translator.ReleaseHeld(pointer);
  ASSERT_EQ(recorder.records.size(), 2u);  // in the order of their codes: keys first
  EXPECT_EQ(recorder.records[0].message, win::WM_KEYUP);
  EXPECT_EQ(recorder.records[0].key.vkCode, 'Q');
  EXPECT_EQ(recorder.records[1].message, win::WM_LBUTTONUP);
  translator.ReleaseHeld(pointer);
  EXPECT_EQ(recorder.records.size(), 2u);
}

TEST_F(TranslatorTest, KeysBecomeKeyboardRecordsWithTheMessagesWindowsSends) {
  EvdevDeviceState keyboard;
  Send(EV_KEY, KEY_A, 1, &keyboard);
  Send(EV_KEY, KEY_A, 2, &keyboard);  // the keyboard's repeat: down again, as on Windows
  Send(EV_KEY, KEY_A, 0, &keyboard);
  Send(EV_KEY, KEY_LEFTALT, 1, &keyboard);
  Send(EV_KEY, KEY_F4, 1, &keyboard);
  Send(EV_KEY, KEY_F4, 0, &keyboard);
  Send(EV_KEY, KEY_LEFTALT, 0, &keyboard);
  Send(EV_KEY, KEY_MUTE, 1, &keyboard);  // no code: nothing
  struct Want {
    unsigned message;
    std::uint32_t vk, scan, flags;
  };
  const Want want[] = {
      {win::WM_KEYDOWN, 'A', KEY_A, 0},
      {win::WM_KEYDOWN, 'A', KEY_A, 0},
      {win::WM_KEYUP, 'A', KEY_A, 0x80},
      {win::WM_SYSKEYDOWN, vk::kLeftAlt, KEY_LEFTALT, 0x20},
      {win::WM_SYSKEYDOWN, 0x73, KEY_F4, 0x20},
      {win::WM_SYSKEYUP, 0x73, KEY_F4, 0xA0},
      {win::WM_SYSKEYUP, vk::kLeftAlt, KEY_LEFTALT, 0xA0},
  };
  ASSERT_EQ(recorder.records.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const Delivered& got = recorder.records[i];
    EXPECT_EQ(got.kind, HookKind::Keyboard) << i;
    EXPECT_EQ(got.message, want[i].message) << i;
    EXPECT_EQ(got.key.vkCode, want[i].vk) << i;
    EXPECT_EQ(got.key.scanCode, want[i].scan) << i;
    EXPECT_EQ(got.key.flags, want[i].flags) << i;
  }
}

// A device reporting these codes, as the kernel would describe it, without a device.
linux_input::EvdevPtr Describe(std::initializer_list<std::pair<unsigned, unsigned>> codes,
                               int vendor = 0x046d, int product = 0xc077,
                               std::vector<unsigned> properties = {}) {
  DeviceDescription description{"", BUS_USB, vendor, product, 1, {}, std::move(properties)};
  for (const auto& [type, code] : codes)
    description.codes.push_back({type, code, 0, type == EV_ABS ? 65535 : 0});
  return platform::Describe(description);
}

TEST(DeviceRolesTest, DevicesAreToldByWhatTheyReport) {
  const auto mouse = platform::Describe(test_devices::Mouse());
  const auto keyboard = platform::Describe(test_devices::Keyboard());
  const auto touchpad = platform::Describe(test_devices::Touchpad());
  const auto combo = Describe({{EV_REL, REL_X},
                               {EV_REL, REL_Y},
                               {EV_KEY, BTN_LEFT},
                               {EV_KEY, KEY_Q},
                               {EV_KEY, KEY_A},
                               {EV_KEY, KEY_Z},
                               {EV_KEY, KEY_M}});
  const auto absolutePointer = Describe({{EV_ABS, ABS_X}, {EV_ABS, ABS_Y}, {EV_KEY, BTN_LEFT}});
  const auto pen =
      Describe({{EV_ABS, ABS_X}, {EV_ABS, ABS_Y}, {EV_KEY, BTN_TOOL_PEN}, {EV_KEY, BTN_TOUCH}});
  const auto touchscreen = Describe({{EV_ABS, ABS_X},
                                     {EV_ABS, ABS_Y},
                                     {EV_KEY, BTN_TOUCH},
                                     {EV_KEY, BTN_TOOL_FINGER},
                                     {EV_ABS, ABS_MT_POSITION_X}},
                                    0x1234, 0x1, {INPUT_PROP_DIRECT});
  const auto powerButton = Describe({{EV_KEY, KEY_POWER}});
  const auto wheelOnly = Describe({{EV_REL, REL_WHEEL}, {EV_KEY, KEY_VOLUMEUP}});
  const auto ownJoystick =
      Describe({{EV_REL, REL_X}, {EV_REL, REL_Y}, {EV_KEY, BTN_LEFT}}, 0x5356, 0x4a53);
  const auto ownPointer =
      Describe({{EV_ABS, ABS_X}, {EV_ABS, ABS_Y}, {EV_KEY, BTN_LEFT}}, 0x5356, 0x5054);
  const auto sameVendorOtherProduct =
      Describe({{EV_REL, REL_X}, {EV_REL, REL_Y}, {EV_KEY, BTN_LEFT}}, 0x5356, 0x0001);

  // Touchpads and tablets need libinput to make sense of touches and pens; mice and keyboards
  // are read straight from the kernel where libinput takes no device.
  struct Case {
    const char* name;
    const libevdev* device;
    bool mouse, keyboard, touchpad, tablet, wanted, withoutLibinput;
  };
  const Case cases[] = {
      {"mouse", mouse.get(), true, false, false, false, true, true},
      {"keyboard", keyboard.get(), false, true, false, false, true, true},
      {"keyboard with a pointer", combo.get(), true, true, false, false, true, true},
      {"touchpad", touchpad.get(), false, false, true, false, true, false},
      {"absolute pointer", absolutePointer.get(), false, false, false, true, true, false},
      {"pen tablet", pen.get(), false, false, false, true, true, false},
      {"touchscreen", touchscreen.get(), false, false, false, false, false, false},
      {"power button", powerButton.get(), false, false, false, false, false, false},
      {"media keys with a wheel", wheelOnly.get(), false, false, false, false, false, false},
      {"our joystick", ownJoystick.get(), true, false, false, false, false, false},
      {"our pointer", ownPointer.get(), false, false, false, true, false, false},
      {"another product of the same vendor id", sameVendorOtherProduct.get(), true, false, false,
       false, true, true},
  };
  for (const Case& c : cases) {
    const DeviceRoles roles = RolesOf(c.device);
    EXPECT_EQ(roles.mouse, c.mouse) << c.name;
    EXPECT_EQ(roles.keyboard, c.keyboard) << c.name;
    EXPECT_EQ(roles.touchpad, c.touchpad) << c.name;
    EXPECT_EQ(roles.tablet, c.tablet) << c.name;
    EXPECT_EQ(roles.Wanted(), c.wanted) << c.name;
    EXPECT_EQ(roles.ReadableWithoutLibinput(), c.withoutLibinput) << c.name;
  }
}

TEST(InputSourceChoiceTest, WaylandSessionsReadTheKernelsDevicesAndX11SessionsTheXServer) {
  using K = InputSourceKind;
  struct Case {
    const char* type;
    const char* wayland;
    const char* display;
    K want;
  };
  const Case cases[] = {
      {"wayland", "wayland-0", ":0", K::Kernel},  // Xwayland's DISPLAY does not count
      {"x11", nullptr, ":0", K::X11},
      {"x11", "wayland-1", ":0", K::X11},  // a nested compositor inside an X11 session
      {nullptr, "wayland-0", ":0", K::Kernel},
      {"", "", ":1", K::X11},
      {"tty", nullptr, nullptr, K::Kernel},
      {nullptr, nullptr, nullptr, K::Kernel},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SessionInputSource(c.type, c.wayland, c.display), c.want)
        << (c.type ? c.type : "-") << " " << (c.wayland ? c.wayland : "-") << " "
        << (c.display ? c.display : "-");
  }
  EXPECT_EQ(InputSourceNamed("x11"), K::X11);
  EXPECT_EQ(InputSourceNamed("evdev"), K::Kernel);
  EXPECT_EQ(InputSourceNamed("X11"), std::nullopt);
  EXPECT_EQ(InputSourceNamed(""), std::nullopt);
}

TEST(InputSourceChoiceTest, CommandLineChoiceOverridesTheSessionAndUnknownArgumentsAreRefused) {
  char program[] = "stickvane";
  char evdev[] = "--input=evdev";
  char x11[] = "--input=x11";
  char wrong[] = "--input=wayland";
  char other[] = "-platform";
  char* useEvdev[] = {program, evdev, nullptr};
  EXPECT_EQ(ApplyCommandLine(2, useEvdev), "");
  EXPECT_EQ(ChosenInputSource(), InputSourceKind::Kernel);
  char* useX11[] = {program, x11, nullptr};
  EXPECT_EQ(ApplyCommandLine(2, useX11), "");
  EXPECT_EQ(ChosenInputSource(), InputSourceKind::X11);
  for (char* argument : {wrong, other}) {
    char* arguments[] = {program, argument, nullptr};
    EXPECT_NE(ApplyCommandLine(2, arguments), "") << argument;
    EXPECT_EQ(ChosenInputSource(), InputSourceKind::X11) << argument;  // left as it was
  }
  char* none[] = {program, nullptr};
  EXPECT_EQ(ApplyCommandLine(1, none), "");
}

}  // namespace
}  // namespace stickvane::platform::evdev
