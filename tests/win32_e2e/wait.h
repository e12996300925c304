#pragma once
// Waiting on another process: every wait polls with a time limit, so a program that hangs or
// never shows what a test expects fails the test instead of stalling the run.
#include <windows.h>

namespace stickvane::e2e {

// Generous limits for a loaded machine; a passing test rarely comes near them.
inline constexpr DWORD kStartTimeoutMs = 30000;
inline constexpr DWORD kEventTimeoutMs = 10000;
// How long a test watches for something that must not happen (a second message box, a report
// while the joystick is disabled): twenty of the program's 50 ms ticks.
inline constexpr DWORD kQuietPeriodMs = 1000;

// Polls `done` until it holds (true) or `timeoutMs` has passed (false).
template <typename Predicate>
bool WaitUntil(Predicate done, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(20);
  }
}

}  // namespace stickvane::e2e
