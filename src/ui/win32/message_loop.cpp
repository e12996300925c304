// The message loop, nested message processing and the wait for the next message.
#include <windows.h>
#include <functional>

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

// Mouse buttons are told apart from keys by this bit; both otherwise go by virtual-key code.
constexpr long kButtonId = 0x10000;

// The user's keys, buttons and wheel on their way to one of our windows, while the
// application holds them (a key capture owns them).
bool SwallowedByHold(const MSG& message) {
  Application* application = Application::Instance();
  if (application == nullptr || !IsOurs(message.hwnd)) return false;
  const auto key = static_cast<long>(message.wParam);
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return application->SwallowsUserInput(UserInput::Press, key);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return application->SwallowsUserInput(UserInput::Release, key);
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return application->SwallowsUserInput(UserInput::Other, 0);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      return application->SwallowsUserInput(UserInput::Press, kButtonId | VK_LBUTTON);
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      return application->SwallowsUserInput(UserInput::Release, kButtonId | VK_LBUTTON);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
      return application->SwallowsUserInput(UserInput::Press, kButtonId | VK_RBUTTON);
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
      return application->SwallowsUserInput(UserInput::Release, kButtonId | VK_RBUTTON);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
      return application->SwallowsUserInput(UserInput::Press, kButtonId | VK_MBUTTON);
    case WM_MBUTTONUP:
    case WM_NCMBUTTONUP:
      return application->SwallowsUserInput(UserInput::Release, kButtonId | VK_MBUTTON);
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_NCXBUTTONDOWN:
    case WM_NCXBUTTONDBLCLK:
      return application->SwallowsUserInput(
          UserInput::Press, kButtonId | (0x100 << GET_XBUTTON_WPARAM(message.wParam)));
    case WM_XBUTTONUP:
    case WM_NCXBUTTONUP:
      return application->SwallowsUserInput(
          UserInput::Release, kButtonId | (0x100 << GET_XBUTTON_WPARAM(message.wParam)));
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
  MSG message;
  while (!application.Terminated()) {
    // 0 is WM_QUIT, posted by Terminate; -1 an invalid call, which would repeat for ever.
    if (GetMessageA(&message, nullptr, 0, 0) <= 0) break;
    Handle(message);
  }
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
  MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  ProcessMessages();
}

void AfterSentInput(std::function<void()> done) {
  done();
}

}  // namespace backend
}  // namespace stickvane::ui
