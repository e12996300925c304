#include "platform/input_hooks.h"

// After our headers: the hook library's copies of the system's constants share their names
// with windows.h macros.
#include <windows.h>

#include <utility>

#include "platform/win32/press_counting.h"
#include "platform/win32/system_error.h"

namespace stickvane::platform {

// The library's hook and the program's own that counts presses beside it.
struct InstalledHook::Installed {
  Installed(HHOOK libraryHook, void* countingHook) : library(libraryHook), counting(countingHook) {}
  ~Installed() {
    RemovePressCounting(counting);
    UnhookWindowsHookEx(library);
  }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  HHOOK library;
  void* counting;
};

InstalledHook::InstalledHook(std::unique_ptr<Installed> installed)
    : installed_(std::move(installed)) {}
InstalledHook::~InstalledHook() = default;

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
  return std::unique_ptr<InstalledHook>(
      new InstalledHook(std::make_unique<Installed>(handle, counting)));
}

// The system calls the procedures whenever the thread looks at its messages, so nothing has
// been held back.
void CatchUpInput(CatchUpReach) {}

// The system calls the procedures as the events arrive, whatever the program needs.
void SetInputNeeds(const InputNeeds&) {}

}  // namespace stickvane::platform
