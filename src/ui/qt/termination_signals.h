#pragma once
// A desktop ends its programs with SIGTERM (log-out, shut-down, `kill`), and a terminal with
// SIGINT or SIGHUP. The program then ends as through its exit button, from the event loop: the
// hooks are removed and the joystick device destroyed, rather than the process dying in the
// middle of a tick.

namespace stickvane::ui::qt {

// Idempotent; from then on the three signals terminate the application.
void WatchTerminationSignals();
// Gives the signals back to the system (the program is about to end anyway).
void StopWatchingTerminationSignals();

}  // namespace stickvane::ui::qt
