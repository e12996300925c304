#include "platform/input_notice.h"

#include "platform/linux/input_source_dispatch.h"
#include "platform/linux/kernel_input_source.h"

namespace stickvane::platform {

std::string InputNotice() {
  // The X11 source either sees the whole session or installs no hook at all.
  if (ActiveInputSource() != InputSourceKind::Kernel) return {};
  const evdev::InputSource* source = evdev::InputSource::Current();
  if (source == nullptr) return "Cannot read the mouse: udev cannot be used.";
  return source->Problem();
}

}  // namespace stickvane::platform
