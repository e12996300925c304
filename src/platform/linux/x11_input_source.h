#pragma once
// The hooks' events on X11. Windows calls low-level hook procedures with every mouse and
// keyboard event of the desktop; here one X connection selects the XInput 2 raw events of all
// devices on the root window and calls the registered procedures with records of the Windows
// layout and the Windows message codes, on the user-interface thread, from Qt's event loop.
//
// The raw events have a connection of their own whose event queue xcb keeps and this source
// reads a piece at a time: Xlib, asked for events, takes everything the server has for it in
// one go, and behind a flood on a busy machine that was the server's whole backlog (a hundred
// megabytes, seconds of handling). A second connection, Xlib's, keeps the keyboard map and the
// screens up to date and answers the questions about devices.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <xcb/xcb.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "emulation/devices.h"
#include "hook/hook.h"
#include "platform/input_hooks.h"
#include "platform/linux/absolute_places.h"
#include "platform/linux/event_loop_watch.h"
#include "platform/linux/hook_records.h"
#include "platform/linux/registered_source.h"
#include "platform/linux/screen_metrics.h"
#include "platform/linux/warp_watch.h"
#include "platform/linux/x_display.h"

namespace stickvane::platform::x11 {

// Opens with the first registered procedure unless the X server cannot be reached or lacks
// XInput 2.
class InputSource : public RegisteredSource<InputSource> {
 public:
  ~InputSource();
  InputSource(const InputSource&) = delete;
  InputSource& operator=(const InputSource&) = delete;

  // Hands every event that has arrived to the procedures, then reports the pointer's position
  // as a move if it changed or moved. Asks the server where the pointer is (one round trip) when
  // something moved it (input, a warp, a new screen), or always when `reach` is Sent, whose
  // round trip also brings every event the server sent before it; not for a report while the
  // place does not matter, which leaves the move for the next. Under a flood that outruns the
  // program it hands on a bounded part and leaves the rest to the event loop.
  void CatchUp(CatchUpReach reach);

  // A small batch lets events gather only while no report waits for them between ticks.
  void SetNeeds(const InputNeeds& needs) { needs_ = needs; }

  // Moves the pointer to a place on the primary screen given in the 0..65535 range of each
  // axis, and reports the move to the mouse procedures before returning, as Windows does.
  void InjectAbsoluteMove(const AbsoluteMove& move);

  // Whether the server says the key or button is down now (one round trip); true when it cannot
  // tell.
  bool IsDownNow(std::int32_t code);

 private:
  friend class RegisteredSource<InputSource>;

  struct Extensions {
    int xinputOpcode = 0;
    std::optional<int> randrEventBase;
  };

  InputSource(DisplayPtr display, DisplayPtr raw, const Extensions& extensions);
  static std::unique_ptr<InputSource> Open();

  // One turn of the event loop's: a bounded batch of raw events.
  void ProcessBatch();
  // Hands on the raw events xcb has already read (and with `read`, what reading the connection
  // brings), up to the catch-up's bound; false when it stopped there with more to come, which
  // the event loop's batches then take on.
  bool HandOnUpToBound(bool read);
  // The next raw event xcb has read; with `read`, reading the connection once if it has none.
  xcb_generic_event_t* NextRawEvent(bool read);
  void HandleRawEvent(const xcb_generic_event_t& event);
  // The events of Xlib's connection: screens and keyboard maps that changed.
  void ProcessDisplayEvents();
  // The device's own counts of a raw motion, for the stick modes that follow the mouse; the
  // change of its place for a device that says where it is.
  void CollectRawMotion(int device, std::optional<double> x, std::optional<double> y);
  struct DeviceAxes {
    // Whether the first two valuators count relative motion (a mouse, a touchpad as the server
    // drives it) rather than place (a tablet).
    bool relative = false;
    ValuatorRange x;
    ValuatorRange y;
  };
  // Asked of the server once a device.
  const DeviceAxes& AxesOf(int device);
  void HandleButton(unsigned button, bool down);
  void HandleKey(unsigned keycode, bool down);
  void RefreshScreen();
  // Events read into xcb's queue while the source opened are not announced by the connection.
  void ProcessLeftoversSoon() const;
  // Asks the server where the pointer is now, relative to the primary screen; nothing when it is
  // on another X screen. With `buttonMask`, the buttons held too (as core masks), wherever the
  // pointer is. The answer comes after every event the server sent before it, and those are
  // handed on before this returns, as far as HandOnUpToBound goes.
  std::optional<win::POINT> AskPointer(unsigned* buttonMask = nullptr);
  // Reports a position as a move: always, or only when it differs from the last one reported.
  void ReportMove(win::POINT position, bool always, win::DWORD flags = 0);

  DisplayPtr display_;
  // The raw events' connection, Xlib's only to open, close and select on.
  DisplayPtr rawDisplay_;
  xcb_connection_t* raw_;
  // An event taken from xcb's queue to see whether one was there, handled first.
  mutable xcb_generic_event_t* held_ = nullptr;
  Window root_;
  Extensions extensions_;
  std::unique_ptr<WarpWatch> warps_;  // goes before the connection its context belongs to
  std::unique_ptr<EventLoopWatch> watch_;
  std::unique_ptr<EventLoopWatch> displayWatch_;
  std::unique_ptr<EventLoopWatch> warpWatch_;
  bool warpPending_ = false;  // a warp recorded since the server was last asked
  ScreenRect primary_;
  std::optional<win::POINT> lastReported_;
  // Raw motion carries device units, not a position: it only marks that the pointer moved,
  // and the next catch-up that asks the server (any that needs the place) reads where to.
  bool motionPending_ = false;
  std::unordered_map<int, DeviceAxes> devices_;
  AbsolutePlaces absolutePlaces_;
  // The position reported last no longer says where the pointer is on the primary screen.
  bool positionStale_ = true;
  // The last batch or catch-up ended at its bound with events still coming: the program is
  // behind a flood, and a round trip would wait for everything the server holds for it.
  bool flooded_ = false;
  InputNeeds needs_;
  KeyMessages keyMessages_;
};

}  // namespace stickvane::platform::x11
