#include "platform/input_hooks.h"

#include "platform/linux/x11_input_source.h"

namespace stickvane::platform {

std::unique_ptr<InstalledHook> InstalledHook::Install(HookKind kind, hook::HookProc procedure,
                                                      const Library&) {
  // The procedure is called in this process, so the library only has to stay loaded, which
  // the program sees to.
  void* registration = x11::InputSource::Register(kind, procedure);
  if (registration == nullptr) return nullptr;
  return std::unique_ptr<InstalledHook>(new InstalledHook(kind, registration));
}

InstalledHook::~InstalledHook() {
  x11::InputSource::Unregister(handle_);
}

void CatchUpInput() {
  if (x11::InputSource* source = x11::InputSource::Current()) source->CatchUp();
}

}  // namespace stickvane::platform
