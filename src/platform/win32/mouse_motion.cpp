#include "platform/mouse_motion.h"

#include <utility>

#include "platform/win32/raw_mouse_motion.h"
#include "platform/win32/system_error.h"

namespace stickvane::platform {

namespace {

constexpr const char* kMotionWindowClass = "StickvaneMouseMotion";
constexpr USHORT kGenericDesktopPage = 0x01;
constexpr USHORT kMouseUsage = 0x02;

// The program's user-interface thread receives WM_INPUT and takes the motion at each tick.
HWND gWindow = nullptr;
MotionCounts gCollected;
RawMouseMotion gRaw;

SIZE ScreenSize(int widthIndex, int heightIndex) {
  return {GetSystemMetrics(widthIndex), GetSystemMetrics(heightIndex)};
}

void TakeInput(HRAWINPUT input) {
  RAWINPUT record{};
  UINT size = sizeof record;
  // A record larger than a mouse's is no mouse's; it is passed over.
  if (GetRawInputData(input, RID_INPUT, &record, &size, sizeof(RAWINPUTHEADER)) == UINT(-1)) return;
  if (record.header.dwType != RIM_TYPEMOUSE) return;
  const MotionCounts motion =
      gRaw.Take(record.header.hDevice, record.data.mouse, ScreenSize(SM_CXSCREEN, SM_CYSCREEN),
                ScreenSize(SM_CXVIRTUALSCREEN, SM_CYVIRTUALSCREEN));
  gCollected.dx += motion.dx;
  gCollected.dy += motion.dy;
}

LRESULT CALLBACK MotionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_INPUT too goes on to the default procedure, which cleans up after the record.
  if (message == WM_INPUT) TakeInput(reinterpret_cast<HRAWINPUT>(lParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

bool Register(HWND window, DWORD flags) {
  RAWINPUTDEVICE device{};
  device.usUsagePage = kGenericDesktopPage;
  device.usUsage = kMouseUsage;
  device.dwFlags = flags;
  device.hwndTarget = window;
  return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

void Start() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = MotionWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kMotionWindowClass;
  // A second start finds the class there already.
  RegisterClassExA(&windowClass);
  gWindow = CreateWindowExA(0, kMotionWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            instance, nullptr);
  if (gWindow == nullptr) {
    LogSystemFailure("cannot make the mouse motion window", GetLastError());
    return;
  }
  // The motion reaches the program whichever window has the keyboard: a game's, most often.
  if (!Register(gWindow, RIDEV_INPUTSINK)) {
    LogSystemFailure("cannot register for the mouse's raw input", GetLastError());
    DestroyWindow(std::exchange(gWindow, nullptr));
  }
}

void Stop() {
  if (gWindow == nullptr) return;
  Register(nullptr, RIDEV_REMOVE);
  DestroyWindow(std::exchange(gWindow, nullptr));
}

}  // namespace

void CollectMouseMotion(bool on) {
  gCollected = {};
  gRaw.Forget();
  if (on && gWindow == nullptr) Start();
  if (!on) Stop();
}

MotionCounts TakeMouseMotion() {
  return std::exchange(gCollected, MotionCounts{});
}

}  // namespace stickvane::platform
