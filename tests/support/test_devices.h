#pragma once
// The input devices the tests make or describe, defined once: the unit tests describe them to
// the kernel source's device choice, the checks in the test machine make them through uinput.
// A test that fits every device of a kind runs over all of them.
#include <linux/input.h>

#include "platform/linux/uinput_device.h"

namespace stickvane::test_devices {

// A wheel mouse with a high-resolution wheel and the two side buttons, on USB as most are.
inline const platform::DeviceDescription& Mouse() {
  static const platform::DeviceDescription mouse{"Stickvane Test Mouse",
                                                 BUS_USB,
                                                 0x1234,
                                                 0x5678,
                                                 1,
                                                 {{EV_REL, REL_X},
                                                  {EV_REL, REL_Y},
                                                  {EV_REL, REL_WHEEL},
                                                  {EV_REL, REL_WHEEL_HI_RES},
                                                  {EV_KEY, BTN_LEFT},
                                                  {EV_KEY, BTN_RIGHT},
                                                  {EV_KEY, BTN_MIDDLE},
                                                  {EV_KEY, BTN_SIDE},
                                                  {EV_KEY, BTN_EXTRA}},
                                                 {}};
  return mouse;
}

// The keys the tests press; enough letters to be taken for a keyboard.
inline const platform::DeviceDescription& Keyboard() {
  static const platform::DeviceDescription keyboard{"Stickvane Test Keyboard",
                                                    BUS_USB,
                                                    0x1234,
                                                    0x5679,
                                                    1,
                                                    {{EV_KEY, KEY_Q},
                                                     {EV_KEY, KEY_W},
                                                     {EV_KEY, KEY_A},
                                                     {EV_KEY, KEY_Z},
                                                     {EV_KEY, KEY_M},
                                                     {EV_KEY, KEY_F1},
                                                     {EV_KEY, KEY_LEFTALT},
                                                     {EV_KEY, KEY_LEFTCTRL},
                                                     {EV_KEY, KEY_RIGHTCTRL}},
                                                    {}};
  return keyboard;
}

// A clickpad as laptops have: two fingers tracked, 40 units a millimetre (100 x 60 mm), the
// pad itself the button.
inline const platform::DeviceDescription& Touchpad() {
  static const platform::DeviceDescription touchpad{"Stickvane Test Touchpad",
                                                    BUS_I8042,
                                                    0x0002,
                                                    0x0007,
                                                    1,
                                                    {{EV_ABS, ABS_X, 0, 4000, 0, 40},
                                                     {EV_ABS, ABS_Y, 0, 2400, 0, 40},
                                                     {EV_ABS, ABS_MT_SLOT, 0, 1},
                                                     {EV_ABS, ABS_MT_TRACKING_ID, 0, 65535},
                                                     {EV_ABS, ABS_MT_POSITION_X, 0, 4000, 0, 40},
                                                     {EV_ABS, ABS_MT_POSITION_Y, 0, 2400, 0, 40},
                                                     {EV_KEY, BTN_LEFT},
                                                     {EV_KEY, BTN_TOUCH},
                                                     {EV_KEY, BTN_TOOL_FINGER},
                                                     {EV_KEY, BTN_TOOL_DOUBLETAP}},
                                                    {INPUT_PROP_POINTER, INPUT_PROP_BUTTONPAD}};
  return touchpad;
}

// `description` under another name: a second device of the same kind.
inline platform::DeviceDescription Named(platform::DeviceDescription description,
                                         const char* name) {
  description.name = name;
  return description;
}

}  // namespace stickvane::test_devices
