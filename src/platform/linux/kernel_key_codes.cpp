#include "platform/linux/kernel_key_codes.h"

#include <linux/input-event-codes.h>

#include <array>
#include <utility>

#include "hook/input_status.h"
#include "hook/win_types.h"

namespace stickvane::platform::evdev {

namespace {

using KeyPair = std::pair<unsigned, std::uint8_t>;

// The kernel numbers keys by their place, so this is the US layout's naming of each place, as
// Windows' codes for punctuation are; the keypad keeps its number codes whatever Num Lock says.
constexpr KeyPair kKeyPairs[] = {
    {KEY_A, 'A'},
    {KEY_B, 'B'},
    {KEY_C, 'C'},
    {KEY_D, 'D'},
    {KEY_E, 'E'},
    {KEY_F, 'F'},
    {KEY_G, 'G'},
    {KEY_H, 'H'},
    {KEY_I, 'I'},
    {KEY_J, 'J'},
    {KEY_K, 'K'},
    {KEY_L, 'L'},
    {KEY_M, 'M'},
    {KEY_N, 'N'},
    {KEY_O, 'O'},
    {KEY_P, 'P'},
    {KEY_Q, 'Q'},
    {KEY_R, 'R'},
    {KEY_S, 'S'},
    {KEY_T, 'T'},
    {KEY_U, 'U'},
    {KEY_V, 'V'},
    {KEY_W, 'W'},
    {KEY_X, 'X'},
    {KEY_Y, 'Y'},
    {KEY_Z, 'Z'},
    {KEY_0, '0'},
    {KEY_1, '1'},
    {KEY_2, '2'},
    {KEY_3, '3'},
    {KEY_4, '4'},
    {KEY_5, '5'},
    {KEY_6, '6'},
    {KEY_7, '7'},
    {KEY_8, '8'},
    {KEY_9, '9'},
    {KEY_F1, 0x70},
    {KEY_F2, 0x71},
    {KEY_F3, 0x72},
    {KEY_F4, 0x73},
    {KEY_F5, 0x74},
    {KEY_F6, 0x75},
    {KEY_F7, 0x76},
    {KEY_F8, 0x77},
    {KEY_F9, 0x78},
    {KEY_F10, 0x79},
    {KEY_F11, 0x7A},
    {KEY_F12, 0x7B},
    {KEY_F13, 0x7C},
    {KEY_F14, 0x7D},
    {KEY_F15, 0x7E},
    {KEY_F16, 0x7F},
    {KEY_F17, 0x80},
    {KEY_F18, 0x81},
    {KEY_F19, 0x82},
    {KEY_F20, 0x83},
    {KEY_F21, 0x84},
    {KEY_F22, 0x85},
    {KEY_F23, 0x86},
    {KEY_F24, 0x87},
    {KEY_KP0, 0x60},
    {KEY_KP1, 0x61},
    {KEY_KP2, 0x62},
    {KEY_KP3, 0x63},
    {KEY_KP4, 0x64},
    {KEY_KP5, 0x65},
    {KEY_KP6, 0x66},
    {KEY_KP7, 0x67},
    {KEY_KP8, 0x68},
    {KEY_KP9, 0x69},
    {KEY_KPASTERISK, 0x6A},
    {KEY_KPPLUS, 0x6B},
    {KEY_KPCOMMA, 0x6C},
    {KEY_KPMINUS, 0x6D},
    {KEY_KPDOT, 0x6E},
    {KEY_KPSLASH, 0x6F},
    {KEY_KPENTER, 0x0D},
    {KEY_BACKSPACE, 0x08},
    {KEY_TAB, 0x09},
    {KEY_ENTER, 0x0D},
    {KEY_PAUSE, 0x13},
    {KEY_CAPSLOCK, 0x14},
    {KEY_ESC, 0x1B},
    {KEY_SPACE, 0x20},
    {KEY_PAGEUP, 0x21},
    {KEY_PAGEDOWN, 0x22},
    {KEY_END, 0x23},
    {KEY_HOME, 0x24},
    {KEY_LEFT, 0x25},
    {KEY_UP, 0x26},
    {KEY_RIGHT, 0x27},
    {KEY_DOWN, 0x28},
    {KEY_SYSRQ, 0x2C},
    {KEY_PRINT, 0x2C},
    {KEY_INSERT, 0x2D},
    {KEY_DELETE, 0x2E},
    {KEY_HELP, 0x2F},
    {KEY_LEFTMETA, 0x5B},
    {KEY_RIGHTMETA, 0x5C},
    {KEY_COMPOSE, 0x5D},
    {KEY_NUMLOCK, 0x90},
    {KEY_SCROLLLOCK, 0x91},
    {KEY_LEFTSHIFT, vk::kLeftShift},
    {KEY_RIGHTSHIFT, vk::kRightShift},
    {KEY_LEFTCTRL, vk::kLeftControl},
    {KEY_RIGHTCTRL, vk::kRightControl},
    {KEY_LEFTALT, vk::kLeftAlt},
    {KEY_RIGHTALT, vk::kRightAlt},
    {KEY_SEMICOLON, 0xBA},
    {KEY_EQUAL, 0xBB},
    {KEY_COMMA, 0xBC},
    {KEY_MINUS, 0xBD},
    {KEY_DOT, 0xBE},
    {KEY_SLASH, 0xBF},
    {KEY_GRAVE, 0xC0},
    {KEY_LEFTBRACE, 0xDB},
    {KEY_BACKSLASH, 0xDC},
    {KEY_RIGHTBRACE, 0xDD},
    {KEY_APOSTROPHE, 0xDE},
    // The extra key beside left Shift on ISO keyboards.
    {KEY_102ND, 0xE2},
};

constexpr unsigned LargestCode() {
  unsigned largest = 0;
  for (const auto& pair : kKeyPairs) largest = pair.first > largest ? pair.first : largest;
  return largest;
}

// Looked up by index: one load per key event.
constexpr unsigned kTableSize = LargestCode() + 1;

constexpr std::array<std::uint8_t, kTableSize> BuildTable() {
  std::array<std::uint8_t, kTableSize> table{};
  for (const auto& [code, vk] : kKeyPairs) table[code] = vk;
  return table;
}

constexpr std::array<std::uint8_t, kTableSize> kTable = BuildTable();

}  // namespace

std::uint8_t VirtualKeyOfKernelKey(unsigned code) {
  return code < kTable.size() ? kTable[code] : 0;
}

std::optional<MouseMessage> MouseMessageOfKernelButton(unsigned code, bool down) {
  using namespace win;
  // XBUTTON1 is back (the side button), XBUTTON2 forward (the extra button).
  switch (code) {
    case BTN_LEFT:
      return MouseMessage{down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0};
    case BTN_RIGHT:
      return MouseMessage{down ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0};
    case BTN_MIDDLE:
      return MouseMessage{down ? WM_MBUTTONDOWN : WM_MBUTTONUP, 0};
    case BTN_SIDE:
      return MouseMessage{down ? WM_XBUTTONDOWN : WM_XBUTTONUP, HighWord(1)};
    case BTN_EXTRA:
      return MouseMessage{down ? WM_XBUTTONDOWN : WM_XBUTTONUP, HighWord(2)};
    default:
      return std::nullopt;
  }
}

}  // namespace stickvane::platform::evdev
