// The message loop, nested message processing and the wait for the next message.
#include <windows.h>
#include <functional>
#include <vector>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui {

namespace {

bool IsOurs(HWND window) {
  return window != nullptr &&
         win32::WindowPeer::FromHandle(GetAncestor(window, GA_ROOT)) != nullptr;
}

// The record's code of a key message's key: the hooks tell left and right Shift, Ctrl and Alt
// apart, the messages name them together.
std::int32_t KeyCode(const MSG& message) {
  const auto key = static_cast<std::int32_t>(message.wParam);
  const bool extended = (message.lParam & (1 << 24)) != 0;
  switch (key) {
    case VK_SHIFT:
      return static_cast<std::int32_t>(
          MapVirtualKeyA((static_cast<UINT>(message.lParam) >> 16) & 0xFF, MAPVK_VSC_TO_VK_EX));
    case VK_CONTROL:
      return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
      return extended ? VK_RMENU : VK_LMENU;
    default:
      return key;
  }
}

// The input that ended a key capture, on its way to one of our windows (see
// Application::HoldUserInput). Characters, dead keys and the wheel are never held: a key whose
// press was dropped makes no character.
bool SwallowedByHold(const MSG& message) {
  Application* application = Application::Instance();
  if (application == nullptr || !application->UserInputHeld() || !IsOurs(message.hwnd)) {
    return false;
  }
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      // Bit 30: the key was down before, an auto-repeat.
      const bool repeat = (message.lParam & (1 << 30)) != 0;
      return application->SwallowsKey(repeat ? UserInput::Repeat : UserInput::Press,
                                      KeyCode(message));
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return application->SwallowsKey(UserInput::Release, KeyCode(message));
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
      return application->SwallowsButton(UserInput::Press, VK_LBUTTON);
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
      return application->SwallowsButton(UserInput::Repeat, VK_LBUTTON);
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      return application->SwallowsButton(UserInput::Release, VK_LBUTTON);
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      return application->SwallowsButton(UserInput::Press, VK_RBUTTON);
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
      return application->SwallowsButton(UserInput::Repeat, VK_RBUTTON);
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
      return application->SwallowsButton(UserInput::Release, VK_RBUTTON);
    case WM_MBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      return application->SwallowsButton(UserInput::Press, VK_MBUTTON);
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDBLCLK:
      return application->SwallowsButton(UserInput::Repeat, VK_MBUTTON);
    case WM_MBUTTONUP:
    case WM_NCMBUTTONUP:
      return application->SwallowsButton(UserInput::Release, VK_MBUTTON);
    default:
      return false;
  }
}

// Keyboard handling of our forms before the message reaches its window: Alt with a letter
// clicks the form's button marked with it, Tab and the arrows move between controls. Only key
// presses and releases go to the dialog manager: given a typed character it would take a plain
// letter for the mnemonic of a button ("z" clicking "&Zero config"), and our accelerators are
// Alt with the letter alone.
bool PreTranslate(MSG& message) {
  if (message.hwnd == nullptr) return false;
  if (message.message == WM_SYSCHAR && win32::PressAccelerator(message.hwnd, message.wParam)) {
    return true;
  }
  if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  return win32::WindowPeer::FromHandle(root) != nullptr && IsDialogMessageA(root, &message);
}

void Handle(MSG& message) {
  if (SwallowedByHold(message)) return;
  if (PreTranslate(message)) return;
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

}  // namespace

namespace backend {

void RunMessageLoop(Application& application) {
  ProcessMessages();
  while (!application.Terminated()) WaitMessage();
}

void QuitMessageLoop() {
  PostQuitMessage(0);
}

void ProcessMessages() {
  MSG message;
  // PeekMessage also delivers what other threads and the system send to this one, low-level
  // hook calls included, before it looks at the queue.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Only Terminate posts it, and the loops that could end look at Terminated() themselves.
    if (message.message == WM_QUIT) return;
    Handle(message);
  }
}

void WaitMessage() {
  // Low-level hooks are called through messages sent to this thread, and a key only a hook
  // sees (another program has the focus) queues nothing here. A sent message ends this wait
  // (QS_SENDMESSAGE is part of QS_ALLINPUT); MWMO_INPUTAVAILABLE also counts input that an
  // earlier peek saw but left queued.
  if (Application* application = Application::Instance()) application->BeforeWait();
  // The precise timers are waited on beside the messages.
  const std::vector<HANDLE> timers = win32::PreciseTimerHandles();
  const DWORD woken = MsgWaitForMultipleObjectsEx(static_cast<DWORD>(timers.size()), timers.data(),
                                                  INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  if (woken >= WAIT_OBJECT_0 && woken < WAIT_OBJECT_0 + timers.size()) {
    win32::TickPreciseTimer(timers[woken - WAIT_OBJECT_0]);
  }
  ProcessMessages();
}

void AfterSentInput(std::function<void()> done) {
  done();
}

void AfterSentPress(std::function<void()>) {}

}  // namespace backend
}  // namespace stickvane::ui
