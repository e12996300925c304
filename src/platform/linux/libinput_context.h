#pragma once
// libinput's path backend over the devices the kernel input source chose and opened itself:
// libinput gets a copy of the source's descriptor, so it opens nothing on its own and never
// reads a device the source passed over (Stickvane's own among them). One descriptor wakes
// the source for every device libinput reads, its timers (touchpad taps, button debouncing)
// included.
#include <libinput.h>

#include "platform/handle_owner.h"

namespace stickvane::platform::evdev {

class LibinputContext {
 public:
  LibinputContext();
  LibinputContext(const LibinputContext&) = delete;
  LibinputContext& operator=(const LibinputContext&) = delete;

  // False when libinput could not be set up; then every device is read without it.
  bool Valid() const { return static_cast<bool>(context_); }
  // Readable when libinput has work: then Dispatch() and take its events.
  int Fd() const;

  // The device at `node`, read through a copy of `fd`; null when libinput does not take it
  // (where no udevd has classified the device, libinput takes none). `user` comes back with
  // each of its events. The caller holds a reference: libinput's own lasts only until the
  // next dispatch, as libinput may let the device go then (unplugged).
  libinput_device* Add(const char* node, int fd, void* user);
  // Takes the device from libinput, where it still is, and drops the caller's reference.
  static void Remove(libinput_device* device, bool libinputHasIt);

  void Dispatch();
  // The next event, owned by the caller (libinput_event_destroy), or null.
  libinput_event* Next();

 private:
  static int OpenRestricted(const char* path, int flags, void* self);
  static void CloseRestricted(int fd, void* self);
  static const libinput_interface kInterface;

  // The descriptor the device being added is read through; -1 at any other time, when libinput
  // asks for nothing.
  int handingOver_ = -1;
  HandleOwner<libinput*, libinput_unref> context_;
};

}  // namespace stickvane::platform::evdev
