#include "platform/linux/kernel_input_source.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <libudev.h>
#include <linux/input.h>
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
#include "platform/linux/kernel_devices.h"
#include "platform/linux/motion_collector.h"
#include "platform/linux/own_device_ids.h"
#include "platform/linux/screen_metrics.h"
#include "platform/linux/seen_keys.h"
#include "platform/linux/system_error.h"
#include "platform/linux/uinput_pointer.h"

namespace stickvane::platform::evdev {

namespace {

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
  libinput_ = std::make_unique<LibinputReader>(translator_);
  // Made before the scan, so the scan already passes it over.
  if (!pointer_->Open()) pointer_.reset();
  ScanDevices();
}

InputSource::~InputSource() {
  monitorWatch_.reset();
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
  libinput_->Read();

  const bool haveMouse = std::any_of(devices_.begin(), devices_.end(), [](const auto& d) {
    return d->Roles().mouse || d->Roles().touchpad || d->Roles().tablet;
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
  const std::string node = udev_device_get_devnode(device);
  for (const auto& known : devices_) {
    if (known->Node() == node) return true;
  }

  linux_input::UniqueFd fd(::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) {
    error = errno;
    return false;
  }
  libevdev* opened = nullptr;
  if (const int err = libevdev_new_from_fd(fd.get(), &opened); err < 0) {
    error = -err;
    return false;
  }
  linux_input::EvdevPtr evdev(opened);
  const DeviceRoles roles = RolesOf(opened);
  if (!roles.Wanted()) return false;
  // libinput takes only what udev has classified, and waits half a second for udev before it
  // turns down any other device; where no udevd runs that would be every device.
  if (udev_device_get_is_initialized(device) > 0) {
    if (auto read = libinput_->Add(node, fd, evdev, roles)) {
      devices_.push_back(std::move(read));
      return true;
    }
  }
  if (!roles.ReadableWithoutLibinput()) return false;
  devices_.push_back(
      std::make_unique<EvdevDevice>(node, std::move(fd), std::move(evdev), roles, translator_,
                                    [this](EvdevDevice& dropped) { DropDevice(dropped); }));
  return true;
}

void InputSource::ReadAll() {
  for (std::size_t i = 0; i < devices_.size();) {
    KernelDevice& device = *devices_[i];
    if (!device.Read()) {
      DropDevice(device);
      continue;
    }
    ++i;
  }
}

void InputSource::CatchUp(CatchUpReach /*reach*/) {
  // A device's events are in its descriptor as soon as the kernel has them.
  ReadAll();
  libinput_->Read();
}

void InputSource::DropDevice(KernelDevice& device) {
  device.ReleaseHeld();
  std::erase_if(devices_, [&](const auto& entry) { return entry.get() == &device; });
}

void InputSource::RemoveDevice(const char* node) {
  for (const auto& entry : devices_) {
    if (entry->Node() == node) {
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
  for (const auto& device : devices_) device->ForgetPenPlace();
  if (pointer_) pointer_->MoveTo(move.dx, move.dy);
}

bool InputSource::IsDownNow(std::int32_t code) const {
  const std::optional<unsigned> kernelCode = KernelCodeOf(code);
  if (!kernelCode || *kernelCode > KEY_MAX) return true;
  return std::any_of(devices_.begin(), devices_.end(),
                     [&](const auto& device) { return device->SaysDown(*kernelCode); });
}

}  // namespace stickvane::platform::evdev
