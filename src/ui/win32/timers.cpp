// Timers: SetTimer on one hidden message window, each WM_TIMER ticking its timer; and, for
// intervals SetTimer cannot keep, waitable timers the message loop waits on.
#include <windows.h>

#include <chrono>
#include <exception>
#include <map>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/message_box.h"
#include "ui/timer.h"
#include "ui/win32/win32_parts.h"

namespace stickvane::ui {

namespace {

HWND gTimerWindow = nullptr;
// Each start gets a new id, so a tick already queued for a stopped or restarted timer is
// recognised as stale.
UINT_PTR gLastId = 0;
std::map<UINT_PTR, Timer*> gTimers;
// SetTimer waits at least USER_TIMER_MINIMUM (10 ms), in steps of the system's tick (about
// 15.6 ms), and so may be late by most of a step; precise timers go to waitable timers, which
// keep to the millisecond.
std::map<HANDLE, Timer*> gPreciseTimers;

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

void Tick(Timer& timer) {
  try {
    timer.Tick();
  } catch (const std::exception& error) {
    if (Application* application = Application::Instance()) {
      application->ShowException(error);
    } else {
      ShowMessageBox(error.what(), "Error", MessageIcon::Error);
    }
  }
}

LRESULT CALLBACK TimerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return DefWindowProcA(hwnd, message, wParam, lParam);
  const auto found = gTimers.find(wParam);
  if (found != gTimers.end()) Tick(*found->second);
  return 0;
}

// A periodic waitable timer; a system without high-resolution ones gets a plain one.
HANDLE StartPreciseTimer(int intervalMs) {
  HANDLE handle = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                         TIMER_ALL_ACCESS);
  if (handle == nullptr) handle = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  if (handle == nullptr) return nullptr;
  LARGE_INTEGER due{};
  due.QuadPart = -10'000LL * intervalMs;  // relative, in 100 ns units
  if (!SetWaitableTimer(handle, &due, intervalMs, nullptr, nullptr, FALSE)) {
    CloseHandle(handle);
    return nullptr;
  }
  return handle;
}

HWND TimerWindow() {
  if (gTimerWindow != nullptr) return gTimerWindow;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = TimerWindowProc;
  windowClass.hInstance = win32::Instance();
  windowClass.lpszClassName = win32::kTimerClass;
  RegisterClassExA(&windowClass);
  gTimerWindow = CreateWindowExA(0, win32::kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 win32::Instance(), nullptr);
  return gTimerWindow;
}

}  // namespace

namespace win32 {

void DestroyTimerWindow() {
  for (const auto& [id, timer] : gTimers) KillTimer(gTimerWindow, id);
  gTimers.clear();
  for (const auto& [handle, timer] : gPreciseTimers) CloseHandle(handle);
  gPreciseTimers.clear();
  if (gTimerWindow != nullptr) DestroyWindow(gTimerWindow);
  gTimerWindow = nullptr;
}

std::vector<HANDLE> PreciseTimerHandles() {
  std::vector<HANDLE> handles;
  for (const auto& [handle, timer] : gPreciseTimers) handles.push_back(handle);
  return handles;
}

void TickPreciseTimer(HANDLE handle) {
  const auto found = gPreciseTimers.find(handle);
  if (found != gPreciseTimers.end()) Tick(*found->second);
}

}  // namespace win32

namespace backend {

std::int64_t ClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void StartTimer(Timer& timer) {
  StopTimer(timer);
  if (timer.Precise()) {
    if (HANDLE handle = StartPreciseTimer(timer.Interval())) {
      gPreciseTimers[handle] = &timer;
      return;
    }
  }
  const UINT_PTR id = ++gLastId;
  gTimers[id] = &timer;
  // SetTimer takes at least USER_TIMER_MINIMUM (10 ms) whatever it is given.
  SetTimer(TimerWindow(), id, static_cast<UINT>(timer.Interval()), nullptr);
}

void StopTimer(Timer& timer) {
  for (auto it = gPreciseTimers.begin(); it != gPreciseTimers.end();) {
    if (it->second == &timer) {
      CloseHandle(it->first);
      it = gPreciseTimers.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = gTimers.begin(); it != gTimers.end();) {
    if (it->second == &timer) {
      KillTimer(gTimerWindow, it->first);
      it = gTimers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace backend
}  // namespace stickvane::ui
