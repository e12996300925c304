#include "platform/linux/kernel_devices.h"

#include <libevdev/libevdev.h>
#include <linux/input.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "platform/linux/libinput_events.h"

namespace stickvane::platform::evdev {

namespace {

// Events handled per device in one turn of the event loop; a flood is worked off over several
// turns so the window and the timer keep theirs.
constexpr int kEventsPerTurn = 256;

}  // namespace

KernelDevice::KernelDevice(std::string node, linux_input::UniqueFd fd, linux_input::EvdevPtr evdev,
                           DeviceRoles roles)
    : node_(std::move(node)), fd_(std::move(fd)), evdev_(std::move(evdev)), roles_(roles) {}

EvdevDevice::EvdevDevice(std::string node, linux_input::UniqueFd fd, linux_input::EvdevPtr evdev,
                         DeviceRoles roles, EventTranslator& translator,
                         std::function<void(EvdevDevice&)> dropped)
    : KernelDevice(std::move(node), std::move(fd), std::move(evdev), roles),
      translator_(translator) {
  state_.hiResWheel = libevdev_has_event_code(Evdev(), EV_REL, REL_WHEEL_HI_RES) != 0;
  state_.hiResHWheel = libevdev_has_event_code(Evdev(), EV_REL, REL_HWHEEL_HI_RES) != 0;
  // The handler may destroy this device, and with it its own copy of the handler.
  watch_ = std::make_unique<EventLoopWatch>(Fd(), [this, dropped = std::move(dropped)] {
    if (!Read()) dropped(*this);
  });
}

bool EvdevDevice::Read() {
  for (int handled = 0; handled < kEventsPerTurn; ++handled) {
    input_event event{};
    const unsigned flags = syncing_ ? LIBEVDEV_READ_FLAG_SYNC : LIBEVDEV_READ_FLAG_NORMAL;
    const int status = libevdev_next_event(Evdev(), flags, &event);
    if (status == LIBEVDEV_READ_STATUS_SUCCESS) {
      translator_.Feed(state_, event);
    } else if (status == LIBEVDEV_READ_STATUS_SYNC) {
      // The first is the kernel's note that events were dropped; those after it bring keys
      // and buttons back to the device's state.
      if (!syncing_) {
        syncing_ = true;
        EventTranslator::DropFrame(state_);
      } else {
        translator_.Feed(state_, event);
      }
    } else if (status == -EAGAIN) {
      if (!syncing_) return true;
      syncing_ = false;
    } else {
      return false;  // unplugged (ENODEV) or unreadable
    }
  }
  // More may be waiting in libevdev's buffer, where the descriptor's watch does not see it.
  watch_->RunAgainSoon();
  return true;
}

void EvdevDevice::ReleaseHeld() {
  // A key or button held while its device went away would otherwise stay down for good.
  for (unsigned code = 0; code <= KEY_MAX; ++code) {
    if (libevdev_get_event_value(Evdev(), EV_KEY, code) == 0) continue;
    input_event release{};
    release.type = EV_KEY;
    release.code = static_cast<std::uint16_t>(code);
    release.value = 0;
    translator_.Feed(state_, release);
  }
}

bool EvdevDevice::SaysDown(unsigned code) const {
  std::array<unsigned char, KEY_MAX / 8 + 1> bits{};
  // The kernel's own state of the device, not libevdev's copy of what was read.
  if (::ioctl(Fd(), EVIOCGKEY(bits.size()), bits.data()) < 0) return true;
  return (bits[code / 8] & (1U << (code % 8))) != 0;
}

LibinputDevice::LibinputDevice(std::string node, linux_input::UniqueFd fd,
                               linux_input::EvdevPtr evdev, DeviceRoles roles,
                               LibinputReader& reader, libinput_device* device)
    : KernelDevice(std::move(node), std::move(fd), std::move(evdev), roles),
      reader_(reader),
      device_(device) {
  // Its events find their state through it.
  libinput_device_set_user_data(device_, &state_);
  reader_.devices_.push_back(this);
}

LibinputDevice::~LibinputDevice() {
  std::erase(reader_.devices_, this);
  // libinput closes its copy of the descriptor as it goes; nothing is delivered meanwhile.
  if (device_ != nullptr) LibinputContext::Remove(device_, true);
}

void LibinputDevice::ReleaseHeld() {
  // libinput's own releases may still be queued behind what it read before; they are passed
  // over, as the device's state is taken back first. What is read may be libinput letting the
  // device go itself.
  reader_.Read();
  LetGo(true);
}

void LibinputDevice::LetGo(bool libinputHasIt) {
  reader_.translator_.ReleaseHeld(state_);
  if (device_ == nullptr) return;
  LibinputContext::Remove(device_, libinputHasIt);
  device_ = nullptr;
}

LibinputReader::LibinputReader(EventTranslator& translator) : translator_(translator) {
  if (context_.Valid())
    watch_ = std::make_unique<EventLoopWatch>(context_.Fd(), [this] { Read(); });
}

std::unique_ptr<LibinputDevice> LibinputReader::Add(const std::string& node,
                                                    linux_input::UniqueFd& fd,
                                                    linux_input::EvdevPtr& evdev,
                                                    const DeviceRoles& roles) {
  if (!context_.Valid()) return nullptr;
  // No event of it is read before the device takes it over.
  libinput_device* added = context_.Add(node.c_str(), fd.get(), nullptr);
  if (added == nullptr) return nullptr;
  return std::unique_ptr<LibinputDevice>(
      new LibinputDevice(node, std::move(fd), std::move(evdev), roles, *this, added));
}

void LibinputReader::Read() {
  if (!context_.Valid()) return;
  context_.Dispatch();
  // A flood is worked off over several turns, as a device's is.
  for (int handled = 0; handled < kEventsPerTurn * 4; ++handled) {
    const EventOwner event(context_.Next());
    if (!event) return;
    TranslateLibinputEvent(event.get(), translator_);
    if (libinput_event_get_type(event.get()) == LIBINPUT_EVENT_DEVICE_REMOVED) {
      Forget(libinput_event_get_device(event.get()));
    }
  }
  if (watch_) watch_->RunAgainSoon();
}

void LibinputReader::Forget(libinput_device* gone) {
  // libinput lets a device go by itself once the kernel says it is unplugged, often before
  // udev's announcement arrives; the device object then lives only as long as this event.
  for (LibinputDevice* device : devices_) {
    if (device->device_ != gone) continue;
    device->LetGo(false);
    return;
  }
}

}  // namespace stickvane::platform::evdev
