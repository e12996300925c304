#pragma once
// A desktop ends its programs with SIGTERM (log-out, shut-down, `kill`), and a terminal with
// SIGINT or SIGHUP. The program then ends as through its exit button, from the event loop: the
// hooks are removed and the joystick device destroyed, rather than the process dying in the
// middle of a tick. A signal ignored when the program started (`nohup`, a job started in the
// background by a script) stays ignored.

namespace stickvane::ui::qt {

// Idempotent; before anything else starts. From then on until the watch begins, the three
// signals end the program at once with status 0: there is nothing of its to undo yet (no hook,
// no joystick), and Qt or Xlib may be waiting on a display that never answers.
void CatchTerminationSignals();
// Idempotent; catches the signals if that was not done, and from then on they terminate the
// application through its event loop.
void WatchTerminationSignals();
// Gives the signals back to the system (the program is about to end anyway).
void StopWatchingTerminationSignals();

}  // namespace stickvane::ui::qt
