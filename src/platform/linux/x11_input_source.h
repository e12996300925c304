#pragma once
// The hooks' events on X11. Windows calls low-level hook procedures with every mouse and
// keyboard event of the desktop; here one X connection selects the XInput 2 raw events of all
// devices on the root window and calls the registered procedures with records of the Windows
// layout and the Windows message codes, on the user-interface thread, from Qt's event loop.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "emulation/emulation_tick.h"
#include "hook/hook.h"
#include "platform/input_hooks.h"
#include "platform/linux/event_loop_watch.h"
#include "platform/linux/key_codes.h"
#include "platform/linux/screen_metrics.h"
#include "platform/linux/x_display.h"

namespace stickvane::platform::x11 {

class InputSource {
 public:
  // The open source, or nullptr when no procedure is registered.
  static InputSource* Current();
  // Registers a procedure, opening the source for the first one. Returns the registration's
  // handle, or nullptr when the X server cannot be reached or lacks XInput 2.
  static void* Register(HookKind kind, hook::HookProc procedure);
  // The source closes with its last registration.
  static void Unregister(void* registration);

  ~InputSource();
  InputSource(const InputSource&) = delete;
  InputSource& operator=(const InputSource&) = delete;

  // Moves the pointer to a place on the primary screen given in the 0..65535 range of each
  // axis, and reports the move to the mouse procedures before returning, as Windows does.
  void InjectAbsoluteMove(const AbsoluteMove& move);

 private:
  struct Registration {
    HookKind kind;
    hook::HookProc procedure;
  };
  struct Extensions {
    int xinputOpcode = 0;
    std::optional<int> randrEventBase;
    bool xtest = false;
  };

  InputSource(DisplayPtr display, const Extensions& extensions);
  static std::unique_ptr<InputSource> Open();

  void ProcessEvents();
  void HandleRawEvent(int type, const XIRawEvent& event);
  void HandleButton(unsigned button, bool down);
  void HandleKey(unsigned keycode, bool down);
  void RefreshScreen();
  // Reports the pointer's position as a move: always, or only when it differs from the last
  // one reported.
  void ReportPointer(bool always, win::DWORD flags = 0);
  void FlushMotion();

  void CallProcedures(HookKind kind, unsigned message, const void* record);

  DisplayPtr display_;
  Window root_;
  Extensions extensions_;
  std::vector<std::unique_ptr<Registration>> registrations_;
  std::unique_ptr<EventLoopWatch> watch_;
  ScreenRect primary_;
  std::optional<win::POINT> lastReported_;
  bool motionPending_ = false;
  KeyMessages keyMessages_;
};

}  // namespace stickvane::platform::x11
