#include "platform/input_hooks.h"

// After our headers: the hook library's copies of the system's constants share their names
// with windows.h macros.
#include <windows.h>

#include "platform/win32/system_error.h"

namespace stickvane::platform {

std::unique_ptr<InstalledHook> InstalledHook::Install(HookKind kind, hook::HookProc procedure,
                                                      const Library& library) {
  if (procedure == nullptr) return nullptr;
  const int type = kind == HookKind::Mouse ? WH_MOUSE_LL : WH_KEYBOARD_LL;
  // The hook library's procedure types are layout copies of the system's (checked when
  // Hook.dll is built), so the cast only changes the name of the type.
  HHOOK handle = SetWindowsHookExA(type, reinterpret_cast<HOOKPROC>(procedure),
                                   static_cast<HINSTANCE>(library.NativeHandle()), 0);
  if (handle == nullptr) {
    LogSystemFailure(kind == HookKind::Mouse ? "cannot install the mouse hook"
                                             : "cannot install the keyboard hook",
                     GetLastError());
    return nullptr;
  }
  return std::unique_ptr<InstalledHook>(new InstalledHook(kind, handle));
}

InstalledHook::~InstalledHook() {
  UnhookWindowsHookEx(static_cast<HHOOK>(handle_));
}

// The system calls the procedures whenever the thread looks at its messages, so nothing has
// been held back.
void CatchUpInput(CatchUpReach) {}

}  // namespace stickvane::platform
