#pragma once
// The two global low-level input hooks. Removing one is tied to its owner's lifetime.
#include <memory>

#include "hook/hook.h"
#include "platform/library.h"

namespace stickvane::platform {

enum class HookKind { Mouse, Keyboard };

class InstalledHook {
 public:
  ~InstalledHook();
  InstalledHook(const InstalledHook&) = delete;
  InstalledHook& operator=(const InstalledHook&) = delete;

  // Installs `procedure`, an export of `library`, for every thread of the desktop; empty when
  // the system refuses.
  static std::unique_ptr<InstalledHook> Install(HookKind kind, hook::HookProc procedure,
                                                const Library& library);

 private:
  InstalledHook(HookKind kind, void* handle) : kind_(kind), handle_(handle) {}
  HookKind kind_;
  void* handle_;
};

}  // namespace stickvane::platform
