// Hooks that stay installed: the system may drop a low-level hook without notice, and the
// program then installs both again.
#include <string>

#include "app/main_form.h"
#include "platform/hook_watch.h"

namespace stickvane {

void TfrmMain::WatchHooks() {
  if (inputStatus_ == nullptr || hookLibrary_ == nullptr) return;
  if (!hookWatchdog_.Look(*inputStatus_, platform::CursorPosition())) return;

  // The old handles may already be void; removing them is harmless then. Nothing is pumped
  // between removing and installing, so no event falls between the two.
  mouseHook_.reset();
  keyboardHook_.reset();
  const auto mouseProc = reinterpret_cast<hook::HookProc>(hookLibrary_->Find("HookMouse"));
  const auto keyboardProc = reinterpret_cast<hook::HookProc>(hookLibrary_->Find("HookKeyboard"));
  mouseHook_ =
      platform::InstalledHook::Install(platform::HookKind::Mouse, mouseProc, *hookLibrary_);
  keyboardHook_ =
      platform::InstalledHook::Install(platform::HookKind::Keyboard, keyboardProc, *hookLibrary_);
  platform::WriteDebugLine(std::string("Stickvane: the mouse hook fell silent while the pointer "
                                       "moved; hooks installed again") +
                           (mouseHook_ && keyboardHook_ ? "" : " (the system refused one)"));
}

}  // namespace stickvane
