#pragma once
// The procedures installed with an input source, and the calls of them with each event. More
// hooks than the program's two are not needed; a fixed table keeps the calls free of allocation.
#include <array>

#include "hook/hook.h"
#include "platform/input_hooks.h"

namespace stickvane::platform {

class HookRegistrations {
 public:
  // The registration's handle, or nullptr when the table is full.
  void* Add(HookKind kind, hook::HookProc procedure);
  void Remove(void* registration);
  bool Empty() const;
  // Calls every procedure of `kind` with the Windows message code and record.
  void Call(HookKind kind, unsigned message, const void* record) const;

 private:
  struct Entry {
    HookKind kind = HookKind::Mouse;
    hook::HookProc procedure = nullptr;  // nullptr: a free entry
  };
  std::array<Entry, 8> entries_{};
};

}  // namespace stickvane::platform
