#include "platform/key_state.h"

#include "emulation/press_counter.h"
#include "platform/win32/press_counting.h"

// After our headers: the hook library's copies of the system's constants share their names
// with windows.h macros.
#include <windows.h>

namespace stickvane::platform {

namespace {

// Low-level hooks are called on the thread that installed them, the user-interface thread, as
// are the readers below.
PressCounter gPresses;

LRESULT CALLBACK CountKeyboard(int code, WPARAM message, LPARAM event) {
  if (code == HC_ACTION) {
    gPresses.CountKey(static_cast<unsigned>(message),
                      *reinterpret_cast<const win::KBDLLHOOKSTRUCT*>(event));
  }
  return CallNextHookEx(nullptr, code, message, event);
}

LRESULT CALLBACK CountMouse(int code, WPARAM message, LPARAM event) {
  if (code == HC_ACTION) gPresses.CountMouse(static_cast<unsigned>(message));
  return CallNextHookEx(nullptr, code, message, event);
}

}  // namespace

void* InstallPressCounting(HookKind kind) {
  // A low-level hook's procedure may live in the program itself.
  return SetWindowsHookExW(kind == HookKind::Mouse ? WH_MOUSE_LL : WH_KEYBOARD_LL,
                           kind == HookKind::Mouse ? CountMouse : CountKeyboard,
                           GetModuleHandleW(nullptr), 0);
}

void RemovePressCounting(void* handle) {
  if (handle != nullptr) UnhookWindowsHookEx(static_cast<HHOOK>(handle));
}

std::uint32_t PressCount(std::int32_t code) {
  return gPresses.Presses(code);
}

bool IsDownNow(std::int32_t code) {
  if (code <= 0 || code >= kKeyCount) return false;
  // The state of the keys and buttons themselves, whatever messages were lost on the way. For
  // mouse buttons that is the physical button, as the low-level hook names it too (the swap for
  // a left-handed user comes after the hooks).
  return (GetAsyncKeyState(code) & 0x8000) != 0;
}

std::int32_t KeyCodeOfToolkitKey(long nativeKey) {
  return static_cast<std::int32_t>(nativeKey);
}

}  // namespace stickvane::platform
