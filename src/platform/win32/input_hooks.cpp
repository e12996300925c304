#include "platform/input_hooks.h"

// After our headers: the hook library's copies of the system's constants share their names
// with windows.h macros.
#include <windows.h>

#include "platform/win32/press_counting.h"
#include "platform/win32/system_error.h"

namespace stickvane::platform {

namespace {

// The library's hook and the program's own that counts presses beside it.
struct HookPair {
  HHOOK library;
  void* counting;
};

}  // namespace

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
  // Without the counting hook a press shorter than a tick may go unseen; nothing else is lost.
  void* counting = InstallPressCounting(kind);
  if (counting == nullptr) {
    LogSystemFailure("cannot install the hook that counts presses", GetLastError());
  }
  return std::unique_ptr<InstalledHook>(new InstalledHook(kind, new HookPair{handle, counting}));
}

InstalledHook::~InstalledHook() {
  const auto* hooks = static_cast<HookPair*>(handle_);
  RemovePressCounting(hooks->counting);
  UnhookWindowsHookEx(hooks->library);
  delete hooks;
}

// The system calls the procedures whenever the thread looks at its messages, so nothing has
// been held back.
void CatchUpInput(CatchUpReach) {}

// The system calls the procedures as the events arrive.
void LimitInputDelay(int) {}

}  // namespace stickvane::platform
