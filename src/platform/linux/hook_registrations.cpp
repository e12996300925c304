#include "platform/linux/hook_registrations.h"

#include <algorithm>
#include <cstddef>

#include "platform/linux/seen_keys.h"

namespace stickvane::platform {

void* HookRegistrations::Add(HookKind kind, hook::HookProc procedure) {
  for (Entry& entry : entries_) {
    if (entry.procedure == nullptr) {
      entry = Entry{kind, procedure};
      return &entry;
    }
  }
  return nullptr;
}

void HookRegistrations::Remove(void* registration) {
  for (Entry& entry : entries_) {
    if (&entry == registration) entry = Entry{};
  }
}

bool HookRegistrations::Empty() const {
  return std::all_of(entries_.begin(), entries_.end(),
                     [](const Entry& entry) { return entry.procedure == nullptr; });
}

void HookRegistrations::Call(HookKind kind, unsigned message, const void* record) const {
  NoteHookCall(kind, message, record);
  // A copy, on the stack: a procedure may run code that installs or removes a hook.
  std::array<hook::HookProc, std::tuple_size_v<decltype(entries_)>> procedures{};
  std::size_t count = 0;
  for (const Entry& entry : entries_) {
    if (entry.procedure != nullptr && entry.kind == kind) procedures[count++] = entry.procedure;
  }
  for (std::size_t i = 0; i < count; ++i) {
    procedures[i](0, message, reinterpret_cast<win::LPARAM>(record));
  }
}

}  // namespace stickvane::platform
