#include "platform/linux/keysym_virtual_keys.h"

#include <X11/keysym.h>

#include <array>

#include "hook/input_status.h"

namespace stickvane::platform {

namespace {

// A run of consecutive key symbols with consecutive virtual-key codes; most runs are one key.
struct KeyRun {
  unsigned long first;
  unsigned long last;
  std::uint8_t vk;
};

constexpr KeyRun Key(unsigned long keysym, std::uint8_t vk) {
  return {keysym, keysym, vk};
}

// Punctuation follows the US layout, as Windows' codes for those keys do.
constexpr std::array kKeys = {
    KeyRun{XK_a, XK_z, 0x41},
    KeyRun{XK_A, XK_Z, 0x41},
    KeyRun{XK_0, XK_9, 0x30},
    KeyRun{XK_F1, XK_F24, 0x70},
    KeyRun{XK_KP_0, XK_KP_9, 0x60},
    // The keypad's unshifted symbols are its editing keys; they keep the number codes, so a key
    // bound on the keypad works whatever the state of Num Lock.
    Key(XK_KP_Insert, 0x60),
    Key(XK_KP_End, 0x61),
    Key(XK_KP_Down, 0x62),
    Key(XK_KP_Next, 0x63),
    Key(XK_KP_Left, 0x64),
    Key(XK_KP_Begin, 0x65),
    Key(XK_KP_Right, 0x66),
    Key(XK_KP_Home, 0x67),
    Key(XK_KP_Up, 0x68),
    Key(XK_KP_Prior, 0x69),
    Key(XK_KP_Multiply, 0x6A),
    Key(XK_KP_Add, 0x6B),
    Key(XK_KP_Separator, 0x6C),
    Key(XK_KP_Subtract, 0x6D),
    Key(XK_KP_Decimal, 0x6E),
    Key(XK_KP_Delete, 0x6E),
    Key(XK_KP_Divide, 0x6F),
    Key(XK_KP_Enter, 0x0D),
    Key(XK_BackSpace, 0x08),
    Key(XK_Tab, 0x09),
    Key(XK_ISO_Left_Tab, 0x09),
    Key(XK_Clear, 0x0C),
    Key(XK_Return, 0x0D),
    Key(XK_Pause, 0x13),
    Key(XK_Caps_Lock, 0x14),
    Key(XK_Escape, 0x1B),
    Key(XK_space, 0x20),
    Key(XK_Prior, 0x21),
    Key(XK_Next, 0x22),
    Key(XK_End, 0x23),
    Key(XK_Home, 0x24),
    Key(XK_Left, 0x25),
    Key(XK_Up, 0x26),
    Key(XK_Right, 0x27),
    Key(XK_Down, 0x28),
    Key(XK_Select, 0x29),
    Key(XK_Print, 0x2C),
    Key(XK_Execute, 0x2B),
    Key(XK_Insert, 0x2D),
    Key(XK_Delete, 0x2E),
    Key(XK_Help, 0x2F),
    Key(XK_Super_L, 0x5B),
    Key(XK_Super_R, 0x5C),
    Key(XK_Menu, 0x5D),
    Key(XK_Num_Lock, 0x90),
    Key(XK_Scroll_Lock, 0x91),
    Key(XK_Shift_L, vk::kLeftShift),
    Key(XK_Shift_R, vk::kRightShift),
    Key(XK_Control_L, vk::kLeftControl),
    Key(XK_Control_R, vk::kRightControl),
    Key(XK_Alt_L, vk::kLeftAlt),
    Key(XK_Alt_R, vk::kRightAlt),
    // Layouts with AltGr put this on the right Alt key, which Windows still calls right Alt.
    Key(XK_ISO_Level3_Shift, vk::kRightAlt),
    Key(XK_semicolon, 0xBA),
    Key(XK_equal, 0xBB),
    Key(XK_comma, 0xBC),
    Key(XK_minus, 0xBD),
    Key(XK_period, 0xBE),
    Key(XK_slash, 0xBF),
    Key(XK_grave, 0xC0),
    Key(XK_bracketleft, 0xDB),
    Key(XK_backslash, 0xDC),
    Key(XK_bracketright, 0xDD),
    Key(XK_apostrophe, 0xDE),
    // The extra key beside left Shift on ISO keyboards.
    Key(XK_less, 0xE2),
};

}  // namespace

std::uint8_t VirtualKeyOf(unsigned long keysym) {
  for (const KeyRun& run : kKeys) {
    if (keysym >= run.first && keysym <= run.last)
      return static_cast<std::uint8_t>(run.vk + (keysym - run.first));
  }
  return 0;
}

}  // namespace stickvane::platform
