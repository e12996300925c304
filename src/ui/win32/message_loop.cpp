// The message loop, nested message processing and the wait for the next message.
#include <windows.h>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui {

namespace {

// Keyboard handling of our forms before the message reaches its window: Alt with a letter
// clicks the form's button marked with it, Tab and the arrows move between controls.
bool PreTranslate(MSG& message) {
  if (message.hwnd == nullptr) return false;
  if (message.message == WM_SYSCHAR && win32::PressAccelerator(message.hwnd, message.wParam)) {
    return true;
  }
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  return win32::WindowPeer::FromHandle(root) != nullptr && IsDialogMessageA(root, &message);
}

void Handle(MSG& message) {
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

}  // namespace backend
}  // namespace stickvane::ui
