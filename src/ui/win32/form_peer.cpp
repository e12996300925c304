// Forms: top-level windows of our own class, the client area at the layer's size.
#include <windows.h>

#include <commctrl.h>

#include <cctype>
#include <functional>
#include <stdexcept>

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
  explicit FormPeer(Form& form) : WindowPeer(form), form_(form) {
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
    Attach(hwnd);
    ActivateToolTips();
    if (form.Visible()) SetVisible(true);
  }

  ~FormPeer() override {
    if (toolTips_ != nullptr) DestroyToolTips(toolTips_);
  }

  HWND ToolTips() const { return toolTips_; }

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
    return Rect{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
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
    RECT frame{0, 0, bounds.width, bounds.height};
    AdjustWindowRectEx(&frame, StyleOf(form_), FALSE, ExStyleOf(form_));
    return {bounds.left, bounds.top, bounds.left + frame.right - frame.left,
            bounds.top + frame.bottom - frame.top};
  }

  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CLOSE:
        form_.UserClose();
        return 0;
      case WM_SYSCHAR:
        if (PressAccelerator(Handle(), wParam)) return 0;
        break;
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
  void ActivateToolTips() {
    if (toolTips_ != nullptr) SendMessageA(toolTips_, TTM_ACTIVATE, form_.ShowHint(), 0);
  }

  Form& form_;
  HWND toolTips_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlPeer> CreateFormPeer(Control& control) {
  return std::make_unique<FormPeer>(dynamic_cast<Form&>(control));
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
