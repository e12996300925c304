#include "platform/input_hooks.h"

#include <utility>

#include "platform/linux/input_source_dispatch.h"

namespace stickvane::platform {

// The procedure's registration with the session's input source.
struct InstalledHook::Installed {
  explicit Installed(void* handle) : registration(handle) {}
  ~Installed() { UnregisterFromInputSource(registration); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  void* registration;
};

InstalledHook::InstalledHook(std::unique_ptr<Installed> installed)
    : installed_(std::move(installed)) {}
InstalledHook::~InstalledHook() = default;

std::unique_ptr<InstalledHook> InstalledHook::Install(HookKind kind, hook::HookProc procedure,
                                                      const Library&) {
  // The procedure is called in this process, so the library only has to stay loaded, which
  // the program sees to.
  void* registration = RegisterWithInputSource(kind, procedure);
  if (registration == nullptr) return nullptr;
  return std::unique_ptr<InstalledHook>(
      new InstalledHook(std::make_unique<Installed>(registration)));
}

void SetInputNeeds(const InputNeeds& needs) {
  TellInputSourceNeeds(needs);
}

void CatchUpInput(CatchUpReach reach) {
  CatchUpInputSource(reach);
}

}  // namespace stickvane::platform
