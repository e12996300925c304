#include "vm_check.h"

#include <fcntl.h>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

namespace stickvane::vm_check {

namespace {

int gChecks = 0;
int gFailures = 0;

std::string DeviceName(int fd) {
  char name[256] = {};
  if (::ioctl(fd, EVIOCGNAME(sizeof name - 1), name) < 0) return {};
  return name;
}

}  // namespace

void Expect(bool ok, std::string_view what, const std::source_location& where) {
  ++gChecks;
  if (ok) return;
  ++gFailures;
  std::printf("FAILED line %u: %.*s\n", static_cast<unsigned>(where.line()),
              static_cast<int>(what.size()), what.data());
}

void ExpectEq(long long got, long long want, std::string_view what,
              const std::source_location& where) {
  ++gChecks;
  if (got == want) return;
  ++gFailures;
  std::printf("FAILED line %u: %.*s is %lld, expected %lld\n", static_cast<unsigned>(where.line()),
              static_cast<int>(what.size()), what.data(), got, want);
}

int Finish(std::string_view name, int status) {
  std::printf("%.*s: %d checks, %d failed\n", static_cast<int>(name.size()), name.data(), gChecks,
              gFailures);
  return status == 0 && gFailures == 0 ? 0 : 1;
}

TestDevice::TestDevice(const platform::DeviceDescription& description) {
  const int err = platform::CreateUinputDevice(description, LIBEVDEV_UINPUT_OPEN_MANAGED, uinput_);
  Expect(err == 0, "uinput makes " + description.name);
}

TestDevice::~TestDevice() = default;

void TestDevice::Write(unsigned type, unsigned code, int value) {
  if (uinput_) libevdev_uinput_write_event(uinput_.get(), type, code, value);
}

void TestDevice::Move(int dx, int dy) {
  Write(EV_REL, REL_X, dx);
  Write(EV_REL, REL_Y, dy);
  Frame();
}

void TestDevice::Swipe(int fingers, int x, int y, int dx, int dy, int steps,
                       const std::function<void()>& between) {
  const auto place = [&](int step, bool first) {
    for (int finger = 0; finger < fingers; ++finger) {
      Write(EV_ABS, ABS_MT_SLOT, finger);
      if (first) Write(EV_ABS, ABS_MT_TRACKING_ID, 100 + finger);
      Write(EV_ABS, ABS_MT_POSITION_X, x + finger * 800 + step * dx);
      Write(EV_ABS, ABS_MT_POSITION_Y, y + step * dy);
    }
    if (first) {
      Write(EV_KEY, BTN_TOUCH, 1);
      Write(EV_KEY, fingers == 1 ? BTN_TOOL_FINGER : BTN_TOOL_DOUBLETAP, 1);
    }
    Write(EV_ABS, ABS_X, x + step * dx);
    Write(EV_ABS, ABS_Y, y + step * dy);
    Frame();
    if (between) {
      between();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  for (int step = 0; step <= steps; ++step) place(step, step == 0);
  for (int finger = 0; finger < fingers; ++finger) {
    Write(EV_ABS, ABS_MT_SLOT, finger);
    Write(EV_ABS, ABS_MT_TRACKING_ID, -1);
  }
  Write(EV_KEY, BTN_TOUCH, 0);
  Write(EV_KEY, fingers == 1 ? BTN_TOOL_FINGER : BTN_TOOL_DOUBLETAP, 0);
  Frame();
}

void TestDevice::Unplug() {
  uinput_.reset();
}

platform::linux_input::UniqueFd OpenEventNode(const std::string& path) {
  return platform::linux_input::UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

std::vector<std::string> EventNodesNamed(std::string_view name) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/input", ec)) {
    if (entry.path().filename().string().rfind("event", 0) != 0) continue;
    const std::string path = entry.path().string();
    const platform::linux_input::UniqueFd fd = OpenEventNode(path);
    if (fd && DeviceName(fd.get()) == name) found.push_back(path);
  }
  return found;
}

std::vector<input_event> ReadWaiting(int fd) {
  std::vector<input_event> events;
  input_event event{};
  while (::read(fd, &event, sizeof event) == static_cast<ssize_t>(sizeof event)) {
    events.push_back(event);
  }
  return events;
}

bool DeviceGone(int fd) {
  input_event event{};
  return ::read(fd, &event, sizeof event) < 0 && errno == ENODEV;
}

std::optional<int> AxisValue(int fd, unsigned code) {
  input_absinfo info{};
  if (::ioctl(fd, EVIOCGABS(code), &info) != 0) return std::nullopt;
  return info.value;
}

}  // namespace stickvane::vm_check
