#include "platform/linux/input_source_dispatch.h"

#include <optional>

#include "platform/linux/kernel_input_source.h"
#include "platform/linux/x11_input_source.h"

namespace stickvane::platform {

namespace {
std::optional<InputSourceKind> gActive;
}  // namespace

InputSourceKind ActiveInputSource() {
  if (!gActive) gActive = ChosenInputSource();
  return *gActive;
}

void* RegisterWithInputSource(HookKind kind, hook::HookProc procedure) {
  if (ActiveInputSource() == InputSourceKind::Kernel)
    return evdev::InputSource::Register(kind, procedure);
  return x11::InputSource::Register(kind, procedure);
}

void UnregisterFromInputSource(void* registration) {
  if (ActiveInputSource() == InputSourceKind::Kernel) {
    evdev::InputSource::Unregister(registration);
  } else {
    x11::InputSource::Unregister(registration);
  }
}

void InjectIntoInputSource(const AbsoluteMove& move) {
  // Re-centring is asked for by keys the hooks saw, so the source is open whenever a move can
  // be wanted.
  if (ActiveInputSource() == InputSourceKind::Kernel) {
    if (evdev::InputSource* source = evdev::InputSource::Current())
      source->InjectAbsoluteMove(move);
  } else if (x11::InputSource* source = x11::InputSource::Current()) {
    source->InjectAbsoluteMove(move);
  }
}

void CatchUpInputSource(bool sentToo) {
  if (ActiveInputSource() == InputSourceKind::Kernel) {
    // A device's events are in its descriptor as soon as the kernel has them.
    if (evdev::InputSource* source = evdev::InputSource::Current()) source->CatchUp();
  } else if (x11::InputSource* source = x11::InputSource::Current()) {
    source->CatchUp(sentToo);
  }
}

}  // namespace stickvane::platform

namespace stickvane::platform {

bool InputSourceSaysDown(std::int32_t code) {
  if (ActiveInputSource() == InputSourceKind::Kernel) {
    const evdev::InputSource* source = evdev::InputSource::Current();
    return source == nullptr || source->IsDownNow(code);
  }
  const x11::InputSource* source = x11::InputSource::Current();
  return source == nullptr || source->IsDownNow(code);
}

}  // namespace stickvane::platform
