#pragma once
// What the kernel input source makes of the events it reads, apart from reading them: key and
// button changes, wheel notches and one pointer summed from every mouse's relative motion,
// handed on as records of the Windows layout with the Windows message codes, as the X11 source
// builds them. It takes the kernel's own events, and what libinput makes of them (motion with
// libinput's acceleration, a tablet's place, scrolling). No device is needed, so tests feed
// it events of their own.
#include <linux/input.h>

#include <bitset>
#include <cstdint>

#include "hook/win_types.h"
#include "platform/input_hooks.h"
#include "platform/linux/hook_records.h"
#include "platform/linux/kernel_key_layout.h"

namespace stickvane::platform::evdev {

// Where the records go: the installed hook procedures, or a test's list. `record` is an
// MSLLHOOKSTRUCT for the mouse and a KBDLLHOOKSTRUCT for the keyboard, valid during the call.
class RecordSink {
 public:
  virtual void Deliver(HookKind kind, unsigned message, const void* record) = 0;
  // A mouse's own motion in counts, as the device reported it, before any acceleration.
  virtual void Motion(double /*dx*/, double /*dy*/) {}

 protected:
  ~RecordSink() = default;
};

// What one device's kernel events leave for the next ones.
struct EvdevDeviceState {
  // The device reports the high-resolution wheel, so its plain wheel events repeat what the
  // high-resolution ones already said.
  bool hiResWheel = false;
  bool hiResHWheel = false;
  // Motion of the frame under way; a frame ends with SYN_REPORT.
  std::int64_t pendingX = 0;
  std::int64_t pendingY = 0;
  // High-resolution turns short of a whole notch, in 1/120 notch.
  int wheelRemainder = 0;
  int hwheelRemainder = 0;
};

// What one device's libinput events leave for the next ones: motion short of a whole pixel,
// scrolling short of a notch (in 1/120 notch), a pen's last place (for its motion), and the
// keys and buttons held down, let go when the device goes.
struct LibinputDeviceState {
  double motionRemainderX = 0;
  double motionRemainderY = 0;
  double scrollRemainder = 0;
  double hscrollRemainder = 0;
  bool penPlaced = false;
  double penX = 0;
  double penY = 0;
  std::bitset<KEY_CNT> held;
};

class EventTranslator {
 public:
  explicit EventTranslator(RecordSink& sink) : sink_(sink) {}

  // Keys are named by their place on a US keyboard until a layout is given.
  void SetKeyLayout(const KernelKeyLayout& layout) { layout_ = layout; }

  // The primary screen's size in pixels. The pointer is held inside it; the first known size
  // puts the pointer in the middle, as nothing tells where the visible pointer is.
  void SetScreenSize(int width, int height);

  // One event of a device; records go out as the events complete them.
  void Feed(EvdevDeviceState& device, const input_event& event);
  // The kernel dropped events of the device: the motion of the frame under way is incomplete,
  // so it is dropped too (key states come again from the device's state).
  static void DropFrame(EvdevDeviceState& device);

  // Motion as libinput gives it: `dx`, `dy` with libinput's acceleration move the pointer,
  // `rawDx`, `rawDy` without it are the motion the stick modes follow.
  void PointerMotion(LibinputDeviceState& device, double dx, double dy, double rawDx, double rawDy);
  // An absolute pointer or a pen at a place in pixels of the screen; its motion is the
  // difference from its place before, none for the first place after it came near.
  void PointerAt(LibinputDeviceState& device, double x, double y);
  // A pen went out of reach: its next place is not motion.
  static void PenLeft(LibinputDeviceState& device) { device.penPlaced = false; }
  // A key or button by its kernel code, as libinput reports it (no repeats).
  void KeyChange(LibinputDeviceState& device, unsigned code, bool down);
  // Scrolling in 1/120 notch, positive forward (away from the user) or right; whole notches go
  // on as wheel records, the rest waits for more in the same direction.
  void Scroll(LibinputDeviceState& device, bool horizontal, double v120);
  // Lets go of every key and button the device holds, as when it is unplugged.
  void ReleaseHeld(LibinputDeviceState& device);

  // Puts the pointer on a pixel (held inside the screen) and reports it as a move with `flags`.
  void MoveTo(int x, int y, win::DWORD flags);
  win::POINT Position() const { return position_; }
  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }

 private:
  void FlushMotion(EvdevDeviceState& device);
  void HandleRelative(EvdevDeviceState& device, unsigned code, int value);
  void HandleKey(unsigned code, int value);
  void DeliverWheel(unsigned message, int notches);
  void DeliverMove(win::DWORD flags);
  int ClampX(std::int64_t x) const;
  int ClampY(std::int64_t y) const;

  RecordSink& sink_;
  KernelKeyLayout layout_;
  int width_ = 0;
  int height_ = 0;
  bool placed_ = false;
  win::POINT position_{0, 0};
  KeyMessages keyMessages_;
};

}  // namespace stickvane::platform::evdev
