#pragma once
// The devices the kernel input source reads, each behind one interface whichever way it is read:
// straight from the kernel through libevdev, or through libinput, as the compositor reads it.
// Both kinds hand their events to the source's translator.
#include <libinput.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/handle_owner.h"
#include "platform/linux/evdev_handles.h"
#include "platform/linux/event_loop_watch.h"
#include "platform/linux/kernel_device_roles.h"
#include "platform/linux/kernel_event_translator.h"
#include "platform/linux/libinput_context.h"

namespace stickvane::platform::evdev {

// An open event node and what the source knows of it.
class KernelDevice {
 public:
  KernelDevice(std::string node, linux_input::UniqueFd fd, linux_input::EvdevPtr evdev,
               DeviceRoles roles);
  virtual ~KernelDevice() = default;
  KernelDevice(const KernelDevice&) = delete;
  KernelDevice& operator=(const KernelDevice&) = delete;

  const std::string& Node() const { return node_; }
  const DeviceRoles& Roles() const { return roles_; }

  // Hands on what the device has ready, a bounded batch; false when the device is gone.
  virtual bool Read() = 0;
  // Lets go of every key and button the device holds, as it goes away.
  virtual void ReleaseHeld() = 0;
  // Whether the device holds the key or button (a kernel code) down now; true when it cannot
  // tell.
  virtual bool SaysDown(unsigned code) const = 0;
  // A pen's next place is where it starts again, no motion (the pointer was put elsewhere).
  virtual void ForgetPenPlace() {}

 protected:
  int Fd() const { return fd_.get(); }
  libevdev* Evdev() const { return evdev_.get(); }

 private:
  std::string node_;
  linux_input::UniqueFd fd_;
  linux_input::EvdevPtr evdev_;  // after the descriptor it reads, so it goes first
  DeviceRoles roles_;
};

// A mouse or keyboard read straight from the kernel, where libinput does not take it (no udevd
// has classified it).
class EvdevDevice final : public KernelDevice {
 public:
  // `dropped` is called, from the event loop, once the device can no longer be read; it may
  // destroy the device.
  EvdevDevice(std::string node, linux_input::UniqueFd fd, linux_input::EvdevPtr evdev,
              DeviceRoles roles, EventTranslator& translator,
              std::function<void(EvdevDevice&)> dropped);

  bool Read() override;
  void ReleaseHeld() override;
  bool SaysDown(unsigned code) const override;

 private:
  EventTranslator& translator_;
  EvdevDeviceState state_;
  bool syncing_ = false;  // catching up with the device's state after the kernel dropped events
  std::unique_ptr<EventLoopWatch> watch_;  // last, so it stops watching before the close
};

class LibinputReader;

// A device libinput reads through a copy of its descriptor.
class LibinputDevice final : public KernelDevice {
 public:
  ~LibinputDevice() override;

  // Everything libinput reads is read by the reader, for all its devices at once.
  bool Read() override { return true; }
  void ReleaseHeld() override;
  // What libinput reads is what the hooks were told: a clickpad's right area is the right
  // button, a pen's tip the left one, which the kernel's state does not show.
  bool SaysDown(unsigned code) const override { return state_.held.test(code); }
  void ForgetPenPlace() override { EventTranslator::PenLeft(state_); }

 private:
  friend class LibinputReader;
  // `device`: libinput's, as it took the descriptor.
  LibinputDevice(std::string node, linux_input::UniqueFd fd, linux_input::EvdevPtr evdev,
                 DeviceRoles roles, LibinputReader& reader, libinput_device* device);
  // Lets go of what it holds and of libinput's device (`libinputHasIt`: libinput has not let
  // it go by itself).
  void LetGo(bool libinputHasIt);

  LibinputReader& reader_;
  LibinputDeviceState state_;
  libinput_device* device_ = nullptr;  // a reference of ours; null once let go
};

// libinput over the devices the source hands it, woken by one descriptor for all of them.
class LibinputReader {
 public:
  explicit LibinputReader(EventTranslator& translator);
  LibinputReader(const LibinputReader&) = delete;
  LibinputReader& operator=(const LibinputReader&) = delete;

  // False when libinput could not be set up; then no device is read through it.
  bool Valid() const { return context_.Valid(); }
  // The device read through libinput, made of `fd` and `evdev`; null when libinput does not
  // take it, and both stay the caller's.
  std::unique_ptr<LibinputDevice> Add(const std::string& node, linux_input::UniqueFd& fd,
                                      linux_input::EvdevPtr& evdev, const DeviceRoles& roles);
  // Takes a bounded batch of libinput's events.
  void Read();

 private:
  friend class LibinputDevice;
  using EventOwner = HandleOwner<libinput_event*, libinput_event_destroy>;
  // libinput let the device go by itself (unplugged).
  void Forget(libinput_device* gone);

  EventTranslator& translator_;
  LibinputContext context_;
  std::vector<LibinputDevice*> devices_;
  std::unique_ptr<EventLoopWatch> watch_;
};

}  // namespace stickvane::platform::evdev
