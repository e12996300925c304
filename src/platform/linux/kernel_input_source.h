#pragma once
// The hooks' events read from the kernel's input devices (/dev/input/event*), below any
// display server, for Wayland sessions where an X11 client sees nothing of the other programs'
// input. Every mouse, touchpad, trackpoint, tablet and keyboard is read without grabbing it, so
// the desktop still gets every event; devices plugged in later are followed through udev. They
// are read through libinput, as the compositor reads them; where libinput takes a device not
// (no udevd has classified it), mice and keyboards are read straight from the kernel. Wayland
// tells no program where the pointer is, so the source keeps a pointer of its own inside the
// primary screen.
// Runs on the user-interface thread, from Qt's event loop: nothing runs while no event comes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "emulation/devices.h"
#include "hook/hook.h"
#include "platform/input_hooks.h"
#include "platform/linux/event_loop_watch.h"
#include "platform/linux/kernel_event_translator.h"
#include "platform/linux/registered_source.h"
#include "platform/linux/udev_handles.h"

struct udev_device;
class QObject;
class QScreen;

namespace stickvane::platform {
class UinputPointer;
}

namespace stickvane::platform::evdev {

class KernelDevice;
class LibinputReader;

// Opens with the first registered procedure unless udev cannot be used. A source that can read
// no mouse still opens: devices may come later, and Problem() says why there is none now.
class InputSource final : public RegisteredSource<InputSource>, private RecordSink {
 public:
  ~InputSource();
  InputSource(const InputSource&) = delete;
  InputSource& operator=(const InputSource&) = delete;

  // Why no mouse could be read when the source opened, with what the user can do about it;
  // empty when one could.
  const std::string& Problem() const { return problem_; }

  // Hands every event the devices have ready to the procedures now, rather than at the event
  // loop's next turn. The kernel has nothing in flight and nothing to ask: any reach is the same.
  void CatchUp(CatchUpReach reach);
  // Each device is read as its events come, and the pointer is the source's own: no need
  // changes what reading costs.
  void SetNeeds(const InputNeeds&) {}

  // Moves the source's pointer to a place given in the 0..65535 range of each axis over the
  // primary screen and reports the move before returning, as Windows does; the visible pointer
  // follows where a uinput pointer device could be made.
  void InjectAbsoluteMove(const AbsoluteMove& move);

  // Whether any device the source reads says the key or button is down now (EVIOCGKEY); true
  // when it cannot tell.
  bool IsDownNow(std::int32_t code) const;

  // The source's pointer, in pixels of the primary screen.
  win::POINT Position() const { return translator_.Position(); }

 private:
  friend class RegisteredSource<InputSource>;

  InputSource(UdevOwner context, UdevMonitorOwner monitor);
  static std::unique_ptr<InputSource> Open();

  void Deliver(HookKind kind, unsigned message, const void* record) override;
  void Motion(double dx, double dy) override;

  void ScanDevices();
  // Opens and keeps a device when it is a mouse or a keyboard. When it cannot be opened,
  // `error` holds the system's reason; it is 0 for a device that is simply not wanted.
  bool AddDevice(udev_device* device, int& error);
  void RemoveDevice(const char* node);
  // Lets go of what the device holds, and of the device.
  void DropDevice(KernelDevice& device);
  void ReadMonitor();
  // Reads every device's waiting events, a bounded batch from each.
  void ReadAll();
  void WatchScreen(QScreen* screen);
  void RefreshScreen();

  UdevOwner udev_;
  UdevMonitorOwner monitor_;
  std::unique_ptr<QObject> context_;  // owns the connections to Qt's signals
  std::unique_ptr<EventLoopWatch> monitorWatch_;
  EventTranslator translator_;
  std::unique_ptr<LibinputReader> libinput_;  // before the devices it reads, so it goes last
  std::vector<std::unique_ptr<KernelDevice>> devices_;
  std::unique_ptr<UinputPointer> pointer_;
  std::string problem_;
};

}  // namespace stickvane::platform::evdev
