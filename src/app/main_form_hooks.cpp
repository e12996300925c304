// Hooks that stay installed: the system may drop a low-level hook without notice, and the
// program then installs both again.
#include <string>

#include "app/main_form.h"
#include "platform/hook_watch.h"

namespace stickvane {

void TfrmMain::WatchHooks() {
  InputStatus* status = hooks_.Status();
  if (status == nullptr) return;
  if (!hookWatchdog_.Look(*status, platform::CursorPosition())) return;

  const bool installed = hooks_.Reinstall();
  platform::WriteDebugLine(std::string("Stickvane: the mouse hook fell silent while the pointer "
                                       "moved; hooks installed again") +
                           (installed ? "" : " (the system refused one)"));
}

}  // namespace stickvane
