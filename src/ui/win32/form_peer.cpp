// Forms: top-level windows of our own class, the client area at the layer's size.
#include <windows.h>

#include <commctrl.h>

#include <cctype>
#include <functional>
#include <stdexcept>

#include "ui/backend.h"
#include "ui/form.h"
#include "ui/win32/win32.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

DWORD StyleOf(const Form& form) {
  const DWORD style = WS_CLIPCHILDREN;
  return form.Border() == FormBorder::Dialog ? style | WS_CAPTION | WS_SYSMENU : style | WS_POPUP;
}

DWORD ExStyleOf(const Form& form) {
  DWORD exStyle = WS_EX_CONTROLPARENT;
  exStyle |= form.Border() == FormBorder::Dialog ? WS_EX_DLGMODALFRAME : WS_EX_TOOLWINDOW;
  if (form.StayOnTop()) exStyle |= WS_EX_TOPMOST;
  return exStyle;
}

class FormPeer : public WindowPeer {
 public:
  explicit FormPeer(Form& form) : WindowPeer(form), form_(form), dpi_(SystemDpi()) {
    const RECT rect = NativeRect(form.Bounds());
    HWND hwnd = CreateWindowExA(ExStyleOf(form), kFormClass, form.Caption().c_str(), StyleOf(form),
                                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                nullptr, nullptr, Instance(), nullptr);
    if (hwnd == nullptr) {
      throw std::runtime_error("win32: cannot create the window of " + form.Name() + " (error " +
                               std::to_string(GetLastError()) + ")");
    }
    // The tool tips exist before any control registers its hint.
    toolTips_ = CreateToolTips(hwnd);
    // The window may have opened on a monitor of another DPI than the system's; its controls
    // are made after this, at the window's DPI.
    dpi_ = WindowDpi(hwnd);
    Attach(hwnd);
    if (dpi_ != SystemDpi()) {
      const RECT placed = NativeRect(form.Bounds());
      SetWindowPos(hwnd, nullptr, placed.left, placed.top, placed.right - placed.left,
                   placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ActivateToolTips();
    if (form.Visible()) SetVisible(true);
  }

  ~FormPeer() override {
    if (toolTips_ != nullptr) DestroyToolTips(toolTips_);
  }

  HWND ToolTips() const { return toolTips_; }
  int Dpi() const { return dpi_; }

  void SetVisible(bool visible) override {
    if (!visible) {
      ShowWindow(Handle(), SW_HIDE);
      return;
    }
    // A frameless form is a helper window: it shows without taking the keyboard from the
    // window the user works in.
    ShowWindow(Handle(), form_.Border() == FormBorder::None ? SW_SHOWNOACTIVATE : SW_SHOW);
    if (form_.StayOnTop()) {
      SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }

  void SetFont(const Font& font) override {
    WindowPeer::SetFont(font);
    const std::function<void(Control&)> refont = [&](Control& control) {
      for (auto& child : control.Children()) {
        if (ControlPeer* peer = child->Peer()) peer->SetFont(font);
        refont(*child);
      }
    };
    refont(form_);
  }

  std::optional<Rect> FrameBounds() const override {
    RECT frame{};
    if (!GetWindowRect(Handle(), &frame)) return std::nullopt;
    // The display's pixels; the layer places and sizes forms in the layout's, which the peer
    // scales again on the way out.
    return Rect{Unscaled(frame.left, dpi_), Unscaled(frame.top, dpi_),
                Unscaled(frame.right - frame.left, dpi_), Unscaled(frame.bottom - frame.top, dpi_)};
  }

  std::optional<Rect> WorkArea() const override {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor)) {
      return std::nullopt;
    }
    const RECT& work = monitor.rcWork;
    return Rect{Unscaled(work.left, dpi_), Unscaled(work.top, dpi_),
                Unscaled(work.right - work.left, dpi_), Unscaled(work.bottom - work.top, dpi_)};
  }

  void StyleChanged() override {
    SetWindowLongPtrA(Handle(), GWL_STYLE,
                      static_cast<LONG_PTR>(StyleOf(form_) | (form_.Visible() ? WS_VISIBLE : 0)));
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyleOf(form_)));
    const RECT rect = NativeRect(form_.Bounds());
    SetWindowPos(Handle(), form_.StayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, rect.left, rect.top,
                 rect.right - rect.left, rect.bottom - rect.top, SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ActivateToolTips();
  }

 protected:
  RECT NativeRect(const Rect& bounds) const override {
    // The layer's left and top place the frame; its size is the client area's.
    RECT frame{0, 0, Scaled(bounds.width, dpi_), Scaled(bounds.height, dpi_)};
    AdjustFrameForDpi(frame, StyleOf(form_), ExStyleOf(form_), dpi_);
    const int left = Scaled(bounds.left, dpi_);
    const int top = Scaled(bounds.top, dpi_);
    return {left, top, left + frame.right - frame.left, top + frame.bottom - frame.top};
  }

  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CLOSE:
        form_.UserClose();
        return 0;
      case WM_COMMAND:
        // Esc, as the dialog manager (IsDialogMessage) reports it: no control sends this one.
        if (lParam == 0 && LOWORD(wParam) == IDCANCEL) {
          form_.UserCancel();
          return 0;
        }
        break;
      case WM_SYSCHAR:
        if (PressAccelerator(Handle(), wParam)) return 0;
        break;
      case WM_DPICHANGED:
        FollowDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
      case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(Handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(form_.GetColor()));
        return 1;
      }
      default:
        break;
    }
    return CallDefault(message, wParam, lParam);
  }

 private:
  // Moved to a monitor of another DPI: every control takes the font and the place of the new
  // scale, and the window goes where the system suggests, at the size the scale gives.
  void FollowDpi(int dpi, const RECT& suggested) {
    if (dpi <= 0 || dpi == dpi_) return;
    dpi_ = dpi;
    const std::function<void(Control&)> rescale = [&](Control& control) {
      for (auto& child : control.Children()) {
        if (ControlPeer* peer = child->Peer()) {
          peer->SetFont(form_.Font());
          peer->SetBounds(child->Bounds());
        }
        rescale(*child);
      }
    };
    WindowPeer::SetFont(form_.Font());
    rescale(form_);
    const RECT size = NativeRect(form_.Bounds());
    const int width = size.right - size.left;
    const int height = size.bottom - size.top;
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame may not have the size the system computed for the new DPI (it changes its own
    // metrics a moment later, or not at all); the client area is what must fit the layout.
    RECT client{};
    GetClientRect(Handle(), &client);
    const int missingWidth = Scaled(form_.Width(), dpi_) - client.right;
    const int missingHeight = Scaled(form_.Height(), dpi_) - client.bottom;
    if (missingWidth != 0 || missingHeight != 0) {
      SetWindowPos(Handle(), nullptr, 0, 0, width + missingWidth, height + missingHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(Handle(), nullptr, TRUE);
  }

  void ActivateToolTips() {
    if (toolTips_ != nullptr) SendMessageA(toolTips_, TTM_ACTIVATE, form_.ShowHint(), 0);
  }

  Form& form_;
  int dpi_;
  HWND toolTips_ = nullptr;
};

}  // namespace

int DpiOf(const Control& control) {
  const Form* form = FormOf(control);
  const auto* peer = form != nullptr ? dynamic_cast<const FormPeer*>(form->Peer()) : nullptr;
  return peer != nullptr ? peer->Dpi() : SystemDpi();
}

HWND ToolTipsOf(const Control& form) {
  const auto* peer = dynamic_cast<const FormPeer*>(form.Peer());
  return peer != nullptr ? peer->ToolTips() : nullptr;
}

bool PressAccelerator(HWND window, WPARAM character) {
  if (character > 0xFF || !std::isalnum(static_cast<int>(character))) return false;
  WindowPeer* peer = WindowPeer::FromHandle(GetAncestor(window, GA_ROOT));
  auto* form = peer != nullptr ? dynamic_cast<Form*>(&peer->Owner()) : nullptr;
  return form != nullptr && form->UserPressAccelerator(static_cast<char>(character));
}

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateFormPeer(Form& form) {
  return std::make_unique<win32::FormPeer>(form);
}

}  // namespace stickvane::ui::backend
