#pragma once
// The base of every peer: one native window per control, subclassed so that its messages reach
// the peer, and a parent that hands its children's notifications (WM_COMMAND, WM_NOTIFY,
// WM_CTLCOLOR...) back to the child's own peer. So each control kind handles its native events
// in one place, whatever window it sits in.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "ui/control.h"
#include "ui/control_peer.h"

namespace stickvane::ui::win32 {

class WindowPeer : public ControlPeer {
 public:
  explicit WindowPeer(Control& control);
  ~WindowPeer() override;
  WindowPeer(const WindowPeer&) = delete;
  WindowPeer& operator=(const WindowPeer&) = delete;

  HWND Handle() const { return hwnd_; }
  Control& Owner() const { return control_; }
  // The peer whose window this is; nullptr for windows that are not ours.
  static WindowPeer* FromHandle(HWND hwnd);

  void SetBounds(const Rect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetHint(std::string_view hint) override;
  void SetText(std::string_view text) override;
  void SetFont(const Font& font) override;

  // The window that children of this control are created in.
  virtual HWND ClientHandle() const { return hwnd_; }

  // Notifications from this control's window to its parent, handed back here. Nothing means
  // the parent's default handling.
  virtual std::optional<LRESULT> Command(WORD /*code*/) { return std::nullopt; }
  virtual std::optional<LRESULT> Notify(NMHDR& /*header*/) { return std::nullopt; }
  // The background brush for WM_CTLCOLOR...; nullptr for the default one.
  virtual HBRUSH ControlColor(HDC /*dc*/) { return nullptr; }

 protected:
  // Creates the window in the parent control's window, at the control's bounds, visible and
  // enabled as the control is, with the form's font and the control's hint.
  void CreateChild(const char* className, DWORD style, DWORD exStyle = 0);
  // Takes over a window made by a subclass (forms make their own top-level window).
  void Attach(HWND hwnd);

  // Where the native window goes for the layer's bounds; most controls fill them exactly.
  virtual RECT NativeRect(const Rect& bounds) const;
  // Every message of the window; the default passes it on to the window's own procedure.
  virtual LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);

  // Set while code of ours changes the window, so the notifications it causes are not taken
  // for the user's.
  bool Updating() const { return updating_ > 0; }
  class UpdateScope {
   public:
    explicit UpdateScope(WindowPeer& peer) : peer_(peer) { ++peer_.updating_; }
    ~UpdateScope() { --peer_.updating_; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

   private:
    WindowPeer& peer_;
  };

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  Control& control_;
  HWND hwnd_ = nullptr;
  int updating_ = 0;
};

std::string WindowText(HWND hwnd);

}  // namespace stickvane::ui::win32
