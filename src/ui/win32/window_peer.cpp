#include "ui/win32/window_peer.h"

#include <commctrl.h>

#include <exception>
#include <stdexcept>

#include "ui/application.h"
#include "ui/message_box.h"
#include "ui/win32/win32.h"
#include "ui/win32/win32_parts.h"

namespace stickvane::ui::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;
// Finds the peer of a window; GetWindowSubclass would, but not every import library has it.
constexpr char kPeerProperty[] = "StickvanePeer";
// Below IDOK and IDCANCEL's neighbours, which dialog-style keyboard handling sends by itself.
int gNextControlId = 100;

// Our handlers may throw; an exception must not unwind through the system's frames, so it is
// shown as the toolkit shows any escaped error, and the message counts as handled.
void ReportEscaped(const std::exception& error) {
  if (Application* application = Application::Instance()) {
    application->ShowException(error);
  } else {
    ShowMessageBox(error.what(), "Error", MessageIcon::Error);
  }
}

}  // namespace

WindowPeer::WindowPeer(Control& control) : control_(control) {
  // Our window classes and the common controls, before the first window of any kind.
  EnsureInitialised();
}

WindowPeer::~WindowPeer() {
  if (hwnd_ == nullptr) return;
  if (!control_.Hint().empty()) RemoveToolTip(control_, hwnd_);
  DestroyWindow(hwnd_);
}

WindowPeer* WindowPeer::FromHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  return static_cast<WindowPeer*>(GetPropA(hwnd, kPeerProperty));
}

void WindowPeer::CreateChild(const char* className, DWORD style, DWORD exStyle) {
  auto* parent = control_.Parent() ? dynamic_cast<WindowPeer*>(control_.Parent()->Peer()) : nullptr;
  if (parent == nullptr || parent->ClientHandle() == nullptr) {
    throw std::logic_error("win32: " + control_.Name() + " has no parent window");
  }
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (control_.Visible()) style |= WS_VISIBLE;
  if (!control_.Enabled()) style |= WS_DISABLED;
  if (control_.TabStop()) style |= WS_TABSTOP;
  const RECT rect = NativeRect(control_.Bounds());
  HWND hwnd = CreateWindowExA(
      exStyle, className, "", style, rect.left, rect.top, rect.right - rect.left,
      rect.bottom - rect.top, parent->ClientHandle(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(gNextControlId++)), Instance(), nullptr);
  if (hwnd == nullptr) {
    throw std::runtime_error("win32: cannot create the window of " + control_.Name() + " (error " +
                             std::to_string(GetLastError()) + ")");
  }
  Attach(hwnd);
}

void WindowPeer::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  SetPropA(hwnd_, kPeerProperty, this);
  SetWindowSubclass(hwnd_, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control_)), FALSE);
  if (!control_.Hint().empty()) SetToolTip(control_, hwnd_, control_.Hint());
}

RECT WindowPeer::NativeRect(const Rect& bounds) const {
  return ScaledRect(bounds, DpiOf(control_));
}

void WindowPeer::SetBounds(const Rect& bounds) {
  const RECT rect = NativeRect(bounds);
  SetWindowPos(hwnd_, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowPeer::SetVisible(bool visible) {
  ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void WindowPeer::SetEnabled(bool enabled) {
  EnableWindow(hwnd_, enabled);
}

void WindowPeer::SetHint(std::string_view hint) {
  SetToolTip(control_, hwnd_, std::string(hint));
}

void WindowPeer::SetText(std::string_view text) {
  UpdateScope scope(*this);
  SetWindowTextA(hwnd_, std::string(text).c_str());
}

void WindowPeer::SetFont(const Font& /*font*/) {
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control_)), TRUE);
}

LRESULT WindowPeer::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDefault(message, wParam, lParam);
}

LRESULT WindowPeer::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(hwnd_, message, wParam, lParam);
}

LRESULT WindowPeer::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam != 0) {
        WindowPeer* child = FromHandle(reinterpret_cast<HWND>(lParam));
        if (child != nullptr && child != this) {
          if (auto result = child->Command(HIWORD(wParam))) return *result;
        }
      }
      break;
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(lParam);
      WindowPeer* child = FromHandle(header.hwndFrom);
      if (child != nullptr && child != this) {
        if (auto result = child->Notify(header)) return *result;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      WindowPeer* child = FromHandle(reinterpret_cast<HWND>(lParam));
      if (child != nullptr && child != this) {
        if (HBRUSH brush = child->ControlColor(reinterpret_cast<HDC>(wParam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
    }
    default:
      break;
  }
  return WindowMessage(message, wParam, lParam);
}

LRESULT CALLBACK WindowPeer::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR /*id*/, DWORD_PTR data) {
  auto* peer = reinterpret_cast<WindowPeer*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProc, kSubclassId);
    RemovePropA(hwnd, kPeerProperty);
    peer->hwnd_ = nullptr;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  try {
    return peer->Dispatch(message, wParam, lParam);
  } catch (const std::exception& error) {
    ReportEscaped(error);
    return 0;
  }
}

HWND WindowOf(const Control& control) {
  const auto* peer = dynamic_cast<const WindowPeer*>(control.Peer());
  return peer != nullptr ? peer->Handle() : nullptr;
}

std::string WindowText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace stickvane::ui::win32
