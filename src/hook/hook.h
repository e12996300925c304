#pragma once
// The hook library's three exports, found by name at run time. On Windows they are the
// low-level hook procedures themselves; elsewhere a platform input source calls them with
// records of the same layout.
#include "hook/input_status.h"
#include "hook/win_types.h"

#if defined(_WIN32)
#define STICKVANE_HOOK_API __declspec(dllexport)
#define STICKVANE_HOOK_CALL __stdcall
#else
#define STICKVANE_HOOK_API __attribute__((visibility("default")))
#define STICKVANE_HOOK_CALL
#endif

extern "C" {

STICKVANE_HOOK_API stickvane::win::LRESULT STICKVANE_HOOK_CALL
HookMouse(int code, stickvane::win::WPARAM message, stickvane::win::LPARAM event);
STICKVANE_HOOK_API stickvane::win::LRESULT STICKVANE_HOOK_CALL
HookKeyboard(int code, stickvane::win::WPARAM message, stickvane::win::LPARAM event);
STICKVANE_HOOK_API stickvane::InputStatus* STICKVANE_HOOK_CALL GetInputStatus();

}  // extern "C"

namespace stickvane::hook {
// Signatures of the exports, for looking them up by name.
using HookProc = win::LRESULT(STICKVANE_HOOK_CALL*)(int, win::WPARAM, win::LPARAM);
using GetInputStatusProc = InputStatus*(STICKVANE_HOOK_CALL*)();
}  // namespace stickvane::hook
