#pragma once
// The program's own low-level hooks that count presses (key_state.cpp). They come and go with
// the hook library's hooks of the same kind, so that a reinstall after the system dropped the
// hooks brings them back too.
#include "platform/input_hooks.h"

namespace stickvane::platform {

// Opaque handle of a counting hook, or nullptr when the system refused it.
void* InstallPressCounting(HookKind kind);
void RemovePressCounting(void* handle);

}  // namespace stickvane::platform
