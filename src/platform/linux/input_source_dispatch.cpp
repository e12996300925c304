#include "platform/linux/input_source_dispatch.h"

#include <optional>

#include "platform/input_notice.h"
#include "platform/linux/input_source_choice.h"
#include "platform/linux/kernel_input_source.h"
#include "platform/linux/x11_input_source.h"

namespace stickvane::platform {

namespace {

std::optional<InputSourceKind> gActive;

InputSourceKind Active() {
  if (!gActive) gActive = ChosenInputSource();
  return *gActive;
}

}  // namespace

void* RegisterWithInputSource(HookKind kind, hook::HookProc procedure) {
  if (Active() == InputSourceKind::Kernel) return evdev::InputSource::Register(kind, procedure);
  return x11::InputSource::Register(kind, procedure);
}

void UnregisterFromInputSource(void* registration) {
  if (Active() == InputSourceKind::Kernel) {
    evdev::InputSource::Unregister(registration);
  } else {
    x11::InputSource::Unregister(registration);
  }
}

void InjectIntoInputSource(const AbsoluteMove& move) {
  // Re-centring is asked for by keys the hooks saw, so the source is open whenever a move can
  // be wanted.
  if (Active() == InputSourceKind::Kernel) {
    if (evdev::InputSource* source = evdev::InputSource::Current())
      source->InjectAbsoluteMove(move);
  } else if (x11::InputSource* source = x11::InputSource::Current()) {
    source->InjectAbsoluteMove(move);
  }
}

void CatchUpInputSource() {
  if (Active() == InputSourceKind::Kernel) {
    if (evdev::InputSource* source = evdev::InputSource::Current()) source->CatchUp();
  } else if (x11::InputSource* source = x11::InputSource::Current()) {
    source->CatchUp();
  }
}

std::string InputNotice() {
  // The X11 source either sees the whole session or installs no hook at all.
  if (Active() != InputSourceKind::Kernel) return {};
  const evdev::InputSource* source = evdev::InputSource::Current();
  if (source == nullptr) return "Cannot read the mouse: udev cannot be used.";
  return source->Problem();
}

}  // namespace stickvane::platform
