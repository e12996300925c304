#include "platform/input_hooks.h"

#include "platform/linux/input_source_dispatch.h"
#include "platform/linux/x11_input_source.h"

namespace stickvane::platform {

std::unique_ptr<InstalledHook> InstalledHook::Install(HookKind kind, hook::HookProc procedure,
                                                      const Library&) {
  // The procedure is called in this process, so the library only has to stay loaded, which
  // the program sees to.
  void* registration = RegisterWithInputSource(kind, procedure);
  if (registration == nullptr) return nullptr;
  return std::unique_ptr<InstalledHook>(new InstalledHook(kind, registration));
}

InstalledHook::~InstalledHook() {
  UnregisterFromInputSource(handle_);
}

void LimitInputDelay(int ms) {
  x11::LimitRest(ms);
}

void CatchUpInput(CatchUpReach reach) {
  CatchUpInputSource(reach);
}

}  // namespace stickvane::platform
