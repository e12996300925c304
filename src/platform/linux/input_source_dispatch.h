#pragma once
// The platform's input calls, each handed to the input source chosen for the run. The choice
// is settled by the first hook installed and holds until the program ends.
#include <cstdint>

#include "emulation/devices.h"
#include "hook/hook.h"
#include "platform/input_hooks.h"
#include "platform/linux/input_source_choice.h"

namespace stickvane::platform {

// The source chosen for the run, settled at the first call.
InputSourceKind ActiveInputSource();

void* RegisterWithInputSource(HookKind kind, hook::HookProc procedure);
void UnregisterFromInputSource(void* registration);
void InjectIntoInputSource(const AbsoluteMove& move);
// Hands the events that have arrived to the hooks now, and a pointer moved without an event as a
// move; as far as `reach` says.
void CatchUpInputSource(CatchUpReach reach);
void TellInputSourceNeeds(const InputNeeds& needs);
// Whether the source's system (the X server, the kernel's devices) says the key or button is
// down now; true when it cannot tell.
bool InputSourceSaysDown(std::int32_t code);

}  // namespace stickvane::platform
