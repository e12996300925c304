#include "platform/linux/kernel_input_source.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <libudev.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/linux/evdev_handles.h"
#include "platform/linux/kernel_device_roles.h"
#include "platform/linux/libinput_context.h"
#include "platform/linux/libinput_events.h"
#include "platform/linux/motion_collector.h"
#include "platform/linux/own_device_ids.h"
#include "platform/linux/screen_metrics.h"
#include "platform/linux/seen_keys.h"
#include "platform/linux/system_error.h"
#include "platform/linux/uinput_pointer.h"

namespace stickvane::platform::evdev {

namespace {

// Events handled per device in one turn of the event loop; a flood is worked off over several
// turns so the window and the timer keep theirs.
constexpr int kEventsPerTurn = 256;

int HexAttribute(udev_device* device, const char* name) {
  const char* text = udev_device_get_sysattr_value(device, name);
  return text != nullptr ? static_cast<int>(std::strtol(text, nullptr, 16)) : -1;
}

// Known by the ids the kernel gives the device's parent, so the device is never even opened.
bool IsOwn(udev_device* device) {
  udev_device* input = udev_device_get_parent_with_subsystem_devtype(device, "input", nullptr);
  return input != nullptr &&
         IsOwnDevice(HexAttribute(input, "id/vendor"), HexAttribute(input, "id/product"));
}

bool IsEventNode(udev_device* device) {
  const char* name = udev_device_get_sysname(device);
  return name != nullptr && std::strncmp(name, "event", 5) == 0 &&
         udev_device_get_devnode(device) != nullptr;
}

bool UdevSaysMouse(udev_device* device) {
  const char* value = udev_device_get_property_value(device, "ID_INPUT_MOUSE");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

struct InputSource::Device {
  std::string node;
  linux_input::UniqueFd fd;
  linux_input::EvdevPtr evdev;  // after the descriptor it reads, so it goes first
  DeviceRoles roles;
  DeviceState state;
  // Read by libinput rather than straight from the kernel; `libinput` is null again once
  // libinput has let the device go.
  bool viaLibinput = false;
  libinput_device* libinput = nullptr;
  bool syncing = false;  // catching up with the device's state after the kernel dropped events
  std::unique_ptr<EventLoopWatch> watch;  // last, so it stops watching before the close
};

std::unique_ptr<InputSource> InputSource::Open() {
  UdevOwner context(udev_new());
  if (!context) return nullptr;
  // udevd announces a device once it has given the node its owner and permissions; where no
  // udevd runs (a bare machine) the kernel's own announcements are all there is.
  const char* announcer = ::access("/run/udev/control", F_OK) == 0 ? "udev" : "kernel";
  UdevMonitorOwner monitor(udev_monitor_new_from_netlink(context.get(), announcer));
  if (monitor &&
      (udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), "input", nullptr) < 0 ||
       udev_monitor_enable_receiving(monitor.get()) < 0)) {
    // Without the monitor the devices present now are still read.
    monitor.reset();
  }
  return std::unique_ptr<InputSource>(new InputSource(std::move(context), std::move(monitor)));
}

InputSource::InputSource(UdevOwner context, UdevMonitorOwner monitor)
    : udev_(std::move(context)),
      monitor_(std::move(monitor)),
      context_(std::make_unique<QObject>()),
      translator_(*this),
      pointer_(std::make_unique<UinputPointer>()) {
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(application, &QGuiApplication::primaryScreenChanged, context_.get(),
                     [this](QScreen* screen) { WatchScreen(screen); });
    WatchScreen(QGuiApplication::primaryScreen());
  } else {
    RefreshScreen();
  }

  if (monitor_) {
    monitorWatch_ = std::make_unique<EventLoopWatch>(udev_monitor_get_fd(monitor_.get()),
                                                     [this] { ReadMonitor(); });
  }
  // The session's keyboard layout names the keys, as the X server's does for the X11 source.
  translator_.SetKeyLayout(KernelKeyLayout::ForSystem());
  libinput_ = std::make_unique<LibinputContext>();
  if (libinput_->Valid()) {
    libinputWatch_ = std::make_unique<EventLoopWatch>(libinput_->Fd(), [this] { ReadLibinput(); });
  }
  // Made before the scan, so the scan already passes it over.
  if (!pointer_->Open()) pointer_.reset();
  ScanDevices();
}

InputSource::~InputSource() {
  monitorWatch_.reset();
  libinputWatch_.reset();
  // libinput closes its copies of the descriptors as it goes; nothing is delivered meanwhile.
  for (const auto& device : devices_) {
    if (device->libinput != nullptr) LibinputContext::Remove(device->libinput, true);
  }
  devices_.clear();
  libinput_.reset();
}

void InputSource::WatchScreen(QScreen* screen) {
  // A screen that stops being the primary one may still announce changes; each refresh reads
  // whichever is primary then, so those are harmless.
  if (screen != nullptr) {
    QObject::connect(screen, &QScreen::geometryChanged, context_.get(),
                     [this] { RefreshScreen(); });
  }
  RefreshScreen();
}

void InputSource::RefreshScreen() {
  int width = 0;
  int height = 0;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      // The hook works in the device's pixels, as Windows' per-monitor aware programs do.
      const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
      width = pixels.width();
      height = pixels.height();
    }
  }
  SetPrimaryScreen({0, 0, width, height});
  translator_.SetScreenSize(width, height);
}

void InputSource::ScanDevices() {
  const UdevEnumerateOwner enumerate(udev_enumerate_new(udev_.get()));
  if (!enumerate) return;
  udev_enumerate_add_match_subsystem(enumerate.get(), "input");
  udev_enumerate_add_match_sysname(enumerate.get(), "event*");
  udev_enumerate_scan_devices(enumerate.get());

  std::string failedNode;
  int failure = 0;
  bool failedOnMouse = false;
  udev_list_entry* entry = nullptr;
  udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get())) {
    const UdevDeviceOwner device(
        udev_device_new_from_syspath(udev_.get(), udev_list_entry_get_name(entry)));
    if (!device) continue;
    int error = 0;
    if (AddDevice(device.get(), error) || error == 0) continue;
    // Where udev already knows which node is a mouse, that one names the problem.
    const bool mouse = UdevSaysMouse(device.get());
    if (failure != 0 && (failedOnMouse || !mouse)) continue;
    failedNode = udev_device_get_devnode(device.get());
    failure = error;
    failedOnMouse = mouse;
  }
  // What adding the devices queued (their announcements) is taken now: libinput's descriptor
  // tells only of what is still to come.
  ReadLibinput();

  const bool haveMouse = std::any_of(devices_.begin(), devices_.end(), [](const auto& d) {
    return d->roles.mouse || d->roles.touchpad || d->roles.tablet;
  });
  if (haveMouse) {
    problem_.clear();
  } else if (failure != 0) {
    problem_ = "Cannot read the mouse: " + failedNode + ": " + SystemErrorText(failure) + ".";
    if (failure == EACCES || failure == EPERM) problem_ += " Add your user to the input group.";
  } else {
    problem_ = "Cannot read the mouse: there is no mouse in /dev/input.";
  }
}

bool InputSource::AddDevice(udev_device* device, int& error) {
  error = 0;
  if (!IsEventNode(device) || IsOwn(device)) return false;
  const char* node = udev_device_get_devnode(device);
  for (const auto& known : devices_) {
    if (known->node == node) return true;
  }

  auto entry = std::make_unique<Device>();
  entry->node = node;
  entry->fd.reset(::open(node, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!entry->fd) {
    error = errno;
    return false;
  }
  libevdev* evdev = nullptr;
  if (const int err = libevdev_new_from_fd(entry->fd.get(), &evdev); err < 0) {
    error = -err;
    return false;
  }
  entry->evdev.reset(evdev);
  entry->roles = RolesOf(evdev);
  if (!entry->roles.Wanted()) return false;
  // libinput takes only what udev has classified, and waits half a second for udev before it
  // turns down any other device; where no udevd runs that would be every device.
  if (libinput_->Valid() && udev_device_get_is_initialized(device) > 0) {
    entry->libinput = libinput_->Add(node, entry->fd.get(), &entry->state);
    if (entry->libinput != nullptr) {
      entry->viaLibinput = true;
      devices_.push_back(std::move(entry));
      return true;
    }
  }
  if (!entry->roles.ReadableWithoutLibinput()) return false;
  entry->state.hiResWheel = libevdev_has_event_code(evdev, EV_REL, REL_WHEEL_HI_RES) != 0;
  entry->state.hiResHWheel = libevdev_has_event_code(evdev, EV_REL, REL_HWHEEL_HI_RES) != 0;

  Device* raw = entry.get();
  entry->watch = std::make_unique<EventLoopWatch>(entry->fd.get(), [this, raw] {
    if (!ReadDevice(*raw)) DropDevice(*raw);
  });
  devices_.push_back(std::move(entry));
  return true;
}

bool InputSource::ReadDevice(Device& device) {
  for (int handled = 0; handled < kEventsPerTurn; ++handled) {
    input_event event{};
    const unsigned flags = device.syncing ? LIBEVDEV_READ_FLAG_SYNC : LIBEVDEV_READ_FLAG_NORMAL;
    const int status = libevdev_next_event(device.evdev.get(), flags, &event);
    if (status == LIBEVDEV_READ_STATUS_SUCCESS) {
      translator_.Feed(device.state, event);
    } else if (status == LIBEVDEV_READ_STATUS_SYNC) {
      // The first is the kernel's note that events were dropped; those after it bring keys
      // and buttons back to the device's state.
      if (!device.syncing) {
        device.syncing = true;
        EventTranslator::DropFrame(device.state);
      } else {
        translator_.Feed(device.state, event);
      }
    } else if (status == -EAGAIN) {
      if (!device.syncing) return true;
      device.syncing = false;
    } else {
      return false;  // unplugged (ENODEV) or unreadable
    }
  }
  // More may be waiting in libevdev's buffer, where the descriptor's watch does not see it.
  device.watch->RunAgainSoon();
  return true;
}

void InputSource::ReadAll() {
  for (std::size_t i = 0; i < devices_.size();) {
    Device& device = *devices_[i];
    // libinput reads its devices through the same open file; reading them here would steal
    // its events.
    if (!device.viaLibinput && !ReadDevice(device)) {
      DropDevice(device);
      continue;
    }
    ++i;
  }
}

void InputSource::ReadLibinput() {
  if (!libinput_->Valid()) return;
  libinput_->Dispatch();
  // A flood is worked off over several turns, as a device's is.
  for (int handled = 0; handled < kEventsPerTurn * 4; ++handled) {
    libinput_event* event = libinput_->Next();
    if (event == nullptr) return;
    TranslateLibinputEvent(event, translator_);
    if (libinput_event_get_type(event) == LIBINPUT_EVENT_DEVICE_REMOVED) {
      ForgetLibinputDevice(libinput_event_get_device(event));
    }
    libinput_event_destroy(event);
  }
  if (libinputWatch_) libinputWatch_->RunAgainSoon();
}

void InputSource::ForgetLibinputDevice(libinput_device* gone) {
  // libinput lets a device go by itself once the kernel says it is unplugged, often before
  // udev's announcement arrives; the device object then lives only as long as this event.
  for (const auto& device : devices_) {
    if (device->libinput != gone) continue;
    LetGoOfLibinputDevice(*device, false);
    return;
  }
}

void InputSource::LetGoOfLibinputDevice(Device& device, bool libinputHasIt) {
  translator_.ReleaseHeld(device.state);
  if (device.libinput == nullptr) return;
  LibinputContext::Remove(device.libinput, libinputHasIt);
  device.libinput = nullptr;
}

void InputSource::CatchUp(CatchUpReach /*reach*/) {
  // A device's events are in its descriptor as soon as the kernel has them.
  ReadAll();
  ReadLibinput();
}

void InputSource::ReleaseHeld(Device& device) {
  // A key or button held while its device went away would otherwise stay down for good.
  if (device.viaLibinput) {
    // libinput's own releases may still be queued behind what it read before; they are passed
    // over, as the device's state is taken back first. What is read may be libinput letting
    // the device go itself.
    ReadLibinput();
    LetGoOfLibinputDevice(device, true);
    return;
  }
  for (unsigned code = 0; code <= KEY_MAX; ++code) {
    if (libevdev_get_event_value(device.evdev.get(), EV_KEY, code) == 0) continue;
    input_event release{};
    release.type = EV_KEY;
    release.code = static_cast<std::uint16_t>(code);
    release.value = 0;
    translator_.Feed(device.state, release);
  }
}

void InputSource::DropDevice(Device& device) {
  ReleaseHeld(device);
  std::erase_if(devices_, [&](const auto& entry) { return entry.get() == &device; });
}

void InputSource::RemoveDevice(const char* node) {
  for (const auto& entry : devices_) {
    if (entry->node == node) {
      DropDevice(*entry);
      return;
    }
  }
}

void InputSource::ReadMonitor() {
  // Hot-plug is rare; a burst (a dock with several devices) is still bounded by the socket's
  // queue, and each announcement costs at most one open.
  while (UdevDeviceOwner device{udev_monitor_receive_device(monitor_.get())}) {
    if (!IsEventNode(device.get())) continue;
    const char* action = udev_device_get_action(device.get());
    if (action == nullptr) continue;
    if (std::strcmp(action, "add") == 0) {
      int error = 0;
      AddDevice(device.get(), error);
    } else if (std::strcmp(action, "remove") == 0) {
      RemoveDevice(udev_device_get_devnode(device.get()));
    }
  }
}

void InputSource::Deliver(HookKind kind, unsigned message, const void* record) {
  registrations_.Call(kind, message, record);
}

void InputSource::Motion(double dx, double dy) {
  AddMouseMotion(dx, dy);
}

void InputSource::InjectAbsoluteMove(const AbsoluteMove& move) {
  const ScreenRect screen = PrimaryScreen();
  if (screen.width <= 0 || screen.height <= 0) return;
  translator_.MoveTo(AbsoluteToPixel(move.dx, 0, screen.width),
                     AbsoluteToPixel(move.dy, 0, screen.height), win::LLMHF_INJECTED);
  // A pen's next place is where it starts again, no motion of the stick's.
  for (const auto& device : devices_) EventTranslator::PenLeft(device->state);
  if (pointer_) pointer_->MoveTo(move.dx, move.dy);
}

bool InputSource::IsDownNow(std::int32_t code) const {
  std::optional<unsigned> kernelCode;
  switch (code) {
    case vk::kLeftButton:
      kernelCode = BTN_LEFT;
      break;
    case vk::kRightButton:
      kernelCode = BTN_RIGHT;
      break;
    case vk::kMiddleButton:
      kernelCode = BTN_MIDDLE;
      break;
    default:
      kernelCode = KernelCodeOfSeenKey(code);
      break;
  }
  if (!kernelCode || *kernelCode > KEY_MAX) return true;
  for (const auto& device : devices_) {
    // What libinput reads is what the hooks were told: a clickpad's right area is the right
    // button, a pen's tip the left one, which the kernel's state does not show.
    if (device->viaLibinput) {
      if (device->state.held.test(*kernelCode)) return true;
      continue;
    }
    std::array<unsigned char, KEY_MAX / 8 + 1> bits{};
    // The kernel's own state of the device, not libevdev's copy of what was read.
    if (::ioctl(device->fd.get(), EVIOCGKEY(bits.size()), bits.data()) < 0) return true;
    if ((bits[*kernelCode / 8] & (1U << (*kernelCode % 8))) != 0) return true;
  }
  return false;
}

}  // namespace stickvane::platform::evdev
