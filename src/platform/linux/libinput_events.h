#pragma once
// What the kernel input source makes of libinput's events: each goes to the translator with the
// state of its device, which the source gave libinput as the device's user data.
#include <libinput.h>

#include "platform/linux/kernel_event_translator.h"

namespace stickvane::platform::evdev {

// Events of a device whose user data was taken back (a device on its way out) are passed over.
void TranslateLibinputEvent(libinput_event* event, EventTranslator& translator);

}  // namespace stickvane::platform::evdev
