// A Hook.dll of the wrong kind for the start-up tests: the two hook procedures, which pass
// every event on, and no GetInputStatus.
#include <windows.h>

extern "C" {

__declspec(dllexport) LRESULT CALLBACK HookMouse(int code, WPARAM message, LPARAM event) {
  return CallNextHookEx(nullptr, code, message, event);
}

__declspec(dllexport) LRESULT CALLBACK HookKeyboard(int code, WPARAM message, LPARAM event) {
  return CallNextHookEx(nullptr, code, message, event);
}

}  // extern "C"
