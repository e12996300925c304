#include "platform/linux/libinput_events.h"

#include <linux/input.h>

namespace stickvane::platform::evdev {

namespace {

// Finger and continuous scrolling come in the units of pointer motion; this much is one notch,
// as the desktops count a discrete step of it.
constexpr double kScrollPerNotch = 10.0;

// libinput scrolls positive down; a wheel record is positive forward (up).
double ForwardV120(double down) {
  return -down;
}

void Scroll(libinput_event_pointer* pointer, EventTranslator& translator,
            LibinputDeviceState& state, bool wheel) {
  const auto axes = {LIBINPUT_POINTER_AXIS_SCROLL_VERTICAL,
                     LIBINPUT_POINTER_AXIS_SCROLL_HORIZONTAL};
  for (const libinput_pointer_axis axis : axes) {
    if (libinput_event_pointer_has_axis(pointer, axis) == 0) continue;
    const double v120 = wheel ? libinput_event_pointer_get_scroll_value_v120(pointer, axis)
                              : libinput_event_pointer_get_scroll_value(pointer, axis) *
                                    (kWheelNotch / kScrollPerNotch);
    const bool horizontal = axis == LIBINPUT_POINTER_AXIS_SCROLL_HORIZONTAL;
    translator.Scroll(state, horizontal, horizontal ? v120 : ForwardV120(v120));
  }
}

void Pointer(libinput_event_type type, libinput_event_pointer* pointer, EventTranslator& translator,
             LibinputDeviceState& state) {
  switch (type) {
    case LIBINPUT_EVENT_POINTER_MOTION:
      translator.PointerMotion(state, libinput_event_pointer_get_dx(pointer),
                               libinput_event_pointer_get_dy(pointer),
                               libinput_event_pointer_get_dx_unaccelerated(pointer),
                               libinput_event_pointer_get_dy_unaccelerated(pointer));
      return;
    case LIBINPUT_EVENT_POINTER_MOTION_ABSOLUTE: {
      const int width = translator.ScreenWidth();
      const int height = translator.ScreenHeight();
      if (width <= 0 || height <= 0) return;
      translator.PointerAt(
          state,
          libinput_event_pointer_get_absolute_x_transformed(pointer, static_cast<unsigned>(width)),
          libinput_event_pointer_get_absolute_y_transformed(pointer,
                                                            static_cast<unsigned>(height)));
      return;
    }
    case LIBINPUT_EVENT_POINTER_BUTTON:
      translator.KeyChange(
          state, libinput_event_pointer_get_button(pointer),
          libinput_event_pointer_get_button_state(pointer) == LIBINPUT_BUTTON_STATE_PRESSED);
      return;
    case LIBINPUT_EVENT_POINTER_SCROLL_WHEEL:
      Scroll(pointer, translator, state, true);
      return;
    case LIBINPUT_EVENT_POINTER_SCROLL_FINGER:
    case LIBINPUT_EVENT_POINTER_SCROLL_CONTINUOUS:
      Scroll(pointer, translator, state, false);
      return;
    default:
      return;
  }
}

// A pen is a mouse to the hooks: its tip the left button, its two side buttons the right and
// the middle one.
unsigned MouseButtonOfPen(unsigned button) {
  switch (button) {
    case BTN_STYLUS:
      return BTN_RIGHT;
    case BTN_STYLUS2:
      return BTN_MIDDLE;
    default:
      return button;
  }
}

void Pen(libinput_event_type type, libinput_event_tablet_tool* tool, EventTranslator& translator,
         LibinputDeviceState& state) {
  if (type == LIBINPUT_EVENT_TABLET_TOOL_PROXIMITY &&
      libinput_event_tablet_tool_get_proximity_state(tool) ==
          LIBINPUT_TABLET_TOOL_PROXIMITY_STATE_OUT) {
    EventTranslator::PenLeft(state);
    return;
  }
  const int width = translator.ScreenWidth();
  const int height = translator.ScreenHeight();
  if (width > 0 && height > 0 &&
      (libinput_event_tablet_tool_x_has_changed(tool) != 0 ||
       libinput_event_tablet_tool_y_has_changed(tool) != 0 ||
       type == LIBINPUT_EVENT_TABLET_TOOL_PROXIMITY)) {
    translator.PointerAt(
        state, libinput_event_tablet_tool_get_x_transformed(tool, static_cast<unsigned>(width)),
        libinput_event_tablet_tool_get_y_transformed(tool, static_cast<unsigned>(height)));
  }
  if (type == LIBINPUT_EVENT_TABLET_TOOL_TIP) {
    translator.KeyChange(
        state, BTN_LEFT,
        libinput_event_tablet_tool_get_tip_state(tool) == LIBINPUT_TABLET_TOOL_TIP_DOWN);
  } else if (type == LIBINPUT_EVENT_TABLET_TOOL_BUTTON) {
    translator.KeyChange(
        state, MouseButtonOfPen(libinput_event_tablet_tool_get_button(tool)),
        libinput_event_tablet_tool_get_button_state(tool) == LIBINPUT_BUTTON_STATE_PRESSED);
  }
}

}  // namespace

void TranslateLibinputEvent(libinput_event* event, EventTranslator& translator) {
  auto* state = static_cast<LibinputDeviceState*>(
      libinput_device_get_user_data(libinput_event_get_device(event)));
  if (state == nullptr) return;
  const libinput_event_type type = libinput_event_get_type(event);
  switch (type) {
    case LIBINPUT_EVENT_KEYBOARD_KEY: {
      libinput_event_keyboard* key = libinput_event_get_keyboard_event(event);
      translator.KeyChange(
          *state, libinput_event_keyboard_get_key(key),
          libinput_event_keyboard_get_key_state(key) == LIBINPUT_KEY_STATE_PRESSED);
      return;
    }
    case LIBINPUT_EVENT_POINTER_MOTION:
    case LIBINPUT_EVENT_POINTER_MOTION_ABSOLUTE:
    case LIBINPUT_EVENT_POINTER_BUTTON:
    case LIBINPUT_EVENT_POINTER_SCROLL_WHEEL:
    case LIBINPUT_EVENT_POINTER_SCROLL_FINGER:
    case LIBINPUT_EVENT_POINTER_SCROLL_CONTINUOUS:
      Pointer(type, libinput_event_get_pointer_event(event), translator, *state);
      return;
    case LIBINPUT_EVENT_TABLET_TOOL_AXIS:
    case LIBINPUT_EVENT_TABLET_TOOL_PROXIMITY:
    case LIBINPUT_EVENT_TABLET_TOOL_TIP:
    case LIBINPUT_EVENT_TABLET_TOOL_BUTTON:
      Pen(type, libinput_event_get_tablet_tool_event(event), translator, *state);
      return;
    default:
      return;
  }
}

}  // namespace stickvane::platform::evdev
