// Timers: SetTimer on one hidden message window; each WM_TIMER ticks its timer.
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

LRESULT CALLBACK TimerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return DefWindowProcA(hwnd, message, wParam, lParam);
  const auto found = gTimers.find(wParam);
  if (found == gTimers.end()) return 0;
  try {
    found->second->Tick();
  } catch (const std::exception& error) {
    if (Application* application = Application::Instance()) {
      application->ShowException(error);
    } else {
      ShowMessageBox(error.what(), "Error", MessageIcon::Error);
    }
  }
  return 0;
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
  if (gTimerWindow != nullptr) DestroyWindow(gTimerWindow);
  gTimerWindow = nullptr;
}

}  // namespace win32

namespace backend {

std::int64_t ClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void StartTimer(Timer& timer) {
  StopTimer(timer);
  const UINT_PTR id = ++gLastId;
  gTimers[id] = &timer;
  // SetTimer takes at least USER_TIMER_MINIMUM (10 ms) whatever it is given.
  SetTimer(TimerWindow(), id, static_cast<UINT>(timer.Interval()), nullptr);
}

void StopTimer(Timer& timer) {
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
