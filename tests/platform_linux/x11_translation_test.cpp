// What the X11 input source and pointer compute without a server: key symbols to virtual-key
// codes, the keyboard and mouse messages, and absolute coordinates to pixels.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "hook/input_status.h"
#include "hook/win_types.h"
#include "platform/linux/absolute_places.h"
#include "platform/linux/hook_records.h"
#include "platform/linux/keysym_virtual_keys.h"
#include "platform/linux/screen_metrics.h"
#include "platform/linux/x_button_messages.h"

namespace stickvane::platform::x11 {
namespace {

TEST(VirtualKeyTest, KeysGetTheirWindowsCodes) {
  struct Case {
    unsigned long keysym;
    int vk;
  };
  const Case cases[] = {
      {XK_a, 'A'},
      {XK_z, 'Z'},
      {XK_Q, 'Q'},
      {XK_0, '0'},
      {XK_9, '9'},
      {XK_F1, 0x70},
      {XK_F12, 0x7B},
      {XK_F24, 0x87},
      {XK_KP_0, 0x60},
      {XK_KP_9, 0x69},
      {XK_KP_Insert, 0x60},
      {XK_KP_Home, 0x67},
      {XK_KP_Prior, 0x69},
      {XK_KP_Begin, 0x65},
      {XK_KP_Delete, 0x6E},
      {XK_KP_Multiply, 0x6A},
      {XK_KP_Add, 0x6B},
      {XK_KP_Subtract, 0x6D},
      {XK_KP_Divide, 0x6F},
      {XK_KP_Enter, 0x0D},
      {XK_Left, 0x25},
      {XK_Up, 0x26},
      {XK_Right, 0x27},
      {XK_Down, 0x28},
      {XK_Insert, 0x2D},
      {XK_Delete, 0x2E},
      {XK_Home, 0x24},
      {XK_End, 0x23},
      {XK_Prior, 0x21},
      {XK_Next, 0x22},
      {XK_Escape, 27},
      {XK_Tab, 9},
      {XK_Return, 13},
      {XK_space, 32},
      {XK_BackSpace, 8},
      {XK_Caps_Lock, 20},
      {XK_Pause, 0x13},
      {XK_Print, 0x2C},
      {XK_Num_Lock, 0x90},
      {XK_Scroll_Lock, 0x91},
      {XK_Shift_L, 160},
      {XK_Shift_R, 161},
      {XK_Control_L, 162},
      {XK_Control_R, 163},
      {XK_Alt_L, 164},
      {XK_Alt_R, 165},
      {XK_ISO_Level3_Shift, 165},
      {XK_Super_L, 91},
      {XK_Super_R, 92},
      {XK_Menu, 93},
      {XK_semicolon, 186},
      {XK_equal, 187},
      {XK_comma, 188},
      {XK_minus, 189},
      {XK_period, 190},
      {XK_slash, 191},
      {XK_grave, 192},
      {XK_bracketleft, 219},
      {XK_backslash, 220},
      {XK_bracketright, 221},
      {XK_apostrophe, 222},
      {XK_less, 226},
      // Keys Windows has no code for are not reported at all.
      {0, 0},
      {XK_F25, 0},
      {XK_odiaeresis, 0},
      {XK_Multi_key, 0},
      {XK_VoidSymbol, 0},
      {XK_exclam, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "keysym 0x" << std::hex << c.keysym);
    EXPECT_EQ(VirtualKeyOf(c.keysym), c.vk);
  }
}

TEST(VirtualKeyTest, NoKeyPosesAsAMouseButtonOrAGenericModifier) {
  // The record keeps mouse buttons at 1, 2 and 4 and derives 16, 17 and 18 from the left and
  // right modifiers; a key landing there would fake a button or confuse the derived entries.
  for (unsigned long keysym = 0; keysym <= 0xFFFF; ++keysym) {
    const int vk = VirtualKeyOf(keysym);
    if (vk == 0) continue;
    SCOPED_TRACE(testing::Message() << "keysym 0x" << std::hex << keysym);
    for (int reserved : {vk::kLeftButton, vk::kRightButton, vk::kMiddleButton, vk::kShift,
                         vk::kControl, vk::kAlt}) {
      EXPECT_NE(vk, reserved);
    }
  }
}

TEST(KeyMessagesTest, AltMakesSystemKeysUnlessCtrlIsHeld) {
  struct Step {
    std::uint8_t vk;
    bool down;
    unsigned message;
  };
  constexpr std::uint8_t kA = 'A';
  using namespace win;
  const std::vector<std::vector<Step>> sequences = {
      {{kA, true, WM_KEYDOWN}, {kA, false, WM_KEYUP}},
      {{vk::kLeftAlt, true, WM_SYSKEYDOWN},
       {kA, true, WM_SYSKEYDOWN},
       {kA, false, WM_SYSKEYUP},
       {vk::kLeftAlt, false, WM_SYSKEYUP},
       {kA, true, WM_KEYDOWN}},
      // Either Alt keeps it going while the other is released.
      {{vk::kRightAlt, true, WM_SYSKEYDOWN},
       {vk::kLeftAlt, true, WM_SYSKEYDOWN},
       {vk::kRightAlt, false, WM_SYSKEYUP},
       {kA, true, WM_SYSKEYDOWN},
       {vk::kLeftAlt, false, WM_SYSKEYUP},
       {kA, false, WM_KEYUP}},
      {{vk::kLeftControl, true, WM_KEYDOWN},
       {vk::kLeftAlt, true, WM_KEYDOWN},
       {kA, true, WM_KEYDOWN},
       {vk::kLeftAlt, false, WM_KEYUP},
       {vk::kLeftControl, false, WM_KEYUP}},
  };
  for (std::size_t s = 0; s < sequences.size(); ++s) {
    KeyMessages messages;
    for (std::size_t i = 0; i < sequences[s].size(); ++i) {
      const Step& step = sequences[s][i];
      SCOPED_TRACE(testing::Message() << "sequence " << s << ", step " << i);
      EXPECT_EQ(messages.MessageFor(step.vk, step.down), step.message);
    }
  }
}

TEST(MouseMessageTest, ButtonsWheelsAndExtraButtons) {
  using namespace win;
  struct Case {
    unsigned button;
    bool down;
    std::optional<MouseMessage> expected;
  };
  const Case cases[] = {
      {1, true, MouseMessage{WM_LBUTTONDOWN, 0}},
      {1, false, MouseMessage{WM_LBUTTONUP, 0}},
      {2, true, MouseMessage{WM_MBUTTONDOWN, 0}},
      {2, false, MouseMessage{WM_MBUTTONUP, 0}},
      {3, true, MouseMessage{WM_RBUTTONDOWN, 0}},
      {3, false, MouseMessage{WM_RBUTTONUP, 0}},
      // One notch per press, +120 forward and -120 back in the high word.
      {4, true, MouseMessage{WM_MOUSEWHEEL, 0x00780000}},
      {5, true, MouseMessage{WM_MOUSEWHEEL, 0xFF880000}},
      {4, false, std::nullopt},
      {5, false, std::nullopt},
      {6, true, MouseMessage{WM_MOUSEHWHEEL, 0xFF880000}},
      {7, true, MouseMessage{WM_MOUSEHWHEEL, 0x00780000}},
      {7, false, std::nullopt},
      {8, true, MouseMessage{WM_XBUTTONDOWN, 0x00010000}},
      {8, false, MouseMessage{WM_XBUTTONUP, 0x00010000}},
      {9, true, MouseMessage{WM_XBUTTONDOWN, 0x00020000}},
      {9, false, MouseMessage{WM_XBUTTONUP, 0x00020000}},
      {0, true, std::nullopt},
      {10, true, std::nullopt},
      {255, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << (c.down ? " down" : " up"));
    const auto message = MouseMessageOfXButton(c.button, c.down);
    ASSERT_EQ(message.has_value(), c.expected.has_value());
    if (message) {
      EXPECT_EQ(message->message, c.expected->message);
      EXPECT_EQ(message->mouseData, c.expected->mouseData);
    }
  }
}

TEST(AbsoluteToPixelTest, EdgesCentreAndOrigin) {
  struct Case {
    std::int32_t absolute;
    int origin;
    int size;
    int pixel;
  };
  const Case cases[] = {
      {0, 0, 1280, 0},
      {32768, 0, 1280, 640},
      {65535, 0, 1280, 1279},
      {32768, 0, 1024, 512},
      {32768, 0, 1023, 512},
      {-1, 0, 1280, 0},
      {INT32_MIN, 0, 1280, 0},
      {65536, 0, 1280, 1279},
      {INT32_MAX, 0, 1280, 1279},
      // A primary screen right of or above another.
      {32768, 1920, 1280, 2560},
      {0, -1024, 1024, -1024},
      // The size is unknown until the screen has been read: no division, no stray pixel.
      {32768, 0, 0, 0},
      {32768, 100, -5, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.absolute << " on " << c.size << " at " << c.origin);
    EXPECT_EQ(AbsoluteToPixel(c.absolute, c.origin, c.size), c.pixel);
  }
}

TEST(AbsoluteToPixelTest, ARecentringMoveKeepsTheOtherCoordinate) {
  // The tick converts the coordinate to keep with trunc(p * 65536 / size + 0.5); the pointer
  // must come back to the same pixel, or holding a re-centring key would creep it along.
  for (int size : {1, 600, 768, 1023, 1024, 1050, 1080, 1280, 1440, 2160, 4320, 8192}) {
    for (int p = 0; p < size; ++p) {
      const auto absolute = static_cast<std::int32_t>(std::trunc(p * 65536.0 / size + 0.5));
      ASSERT_EQ(AbsoluteToPixel(absolute, 0, size), p) << "pixel " << p << " of " << size;
    }
  }
}

TEST(AbsolutePlacesTest, AnAbsoluteDeviceMovesByTheChangeOfItsPlaceInPixels) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const ValuatorRange range{0.0, 1000.0};
  struct Step {
    int device;
    std::optional<double> x;
    std::optional<double> y;
    double dx;
    double dy;
  };
  // The range spans a screen of 1000 x 500 pixels.
  const Step steps[] = {
      {7, 100.0, 100.0, 0.0, 0.0},                                  // where the tablet starts
      {7, 200.0, 300.0, 100.0, 100.0},                              // 200 units of y are 100 pixels
      {7, {}, 400.0, 0.0, 50.0},                                    // x left out: it stayed
      {8, 0.0, 0.0, 0.0, 0.0},                                      // each device has its own place
      {7, 150.0, {}, -50.0, 0.0},      {7, kNaN, 400.0, 0.0, 0.0},  // no number: no place
  };
  AbsolutePlaces places;
  int n = 0;
  for (const Step& step : steps) {
    const MotionCounts motion = places.Take(step.device, step.x, step.y, range, range, 1000, 500);
    EXPECT_DOUBLE_EQ(motion.dx, step.dx) << "step " << n;
    EXPECT_DOUBLE_EQ(motion.dy, step.dy) << "step " << n;
    ++n;
  }
  // After the program put the pointer somewhere every device starts again.
  places.Forget();
  EXPECT_DOUBLE_EQ(places.Take(7, 900.0, 900.0, range, range, 1000, 500).dx, 0.0);
  EXPECT_DOUBLE_EQ(places.Take(7, 1000.0, 900.0, range, range, 1000, 500).dx, 100.0);
  // A device whose range spans nothing moves nothing.
  const ValuatorRange none{};
  places.Take(9, 5.0, 5.0, none, none, 1000, 500);
  EXPECT_DOUBLE_EQ(places.Take(9, 50.0, 50.0, none, none, 1000, 500).dx, 0.0);
}

}  // namespace
}  // namespace stickvane::platform::x11
