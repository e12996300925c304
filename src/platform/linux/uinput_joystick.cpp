#include "platform/linux/uinput_joystick.h"

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/linux/own_device_ids.h"
#include "platform/linux/system_error.h"
#include "platform/linux/uinput_device.h"
#include "platform/log.h"

namespace stickvane::platform {

namespace {

// Until the first report arrives the stick rests in the middle rather than at full deflection.
constexpr int kRestValue = (UinputJoystick::kAxisMin + UinputJoystick::kAxisMax + 1) / 2;

// Report entries Analog[0..3]: roll, pitch, throttle, yaw.
constexpr std::array<unsigned int, 4> kAxisCodes = {ABS_X, ABS_Y, ABS_THROTTLE, ABS_RUDDER};
// Report entries Digital[0..7]: joystick buttons 1..8.
constexpr std::array<unsigned int, 8> kButtonCodes = {
    BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP, BTN_TOP2, BTN_PINKIE, BTN_BASE, BTN_BASE2};

}  // namespace

DeviceDescription UinputJoystick::Description() {
  // No force feedback is announced: games that find it try to play effects on the device.
  DeviceDescription description{
      kDeviceName, kOwnBusType, kOwnVendorId, kJoystickProductId, kOwnDeviceVersion, {}, {}};
  // No fuzz or flat: the values are computed, not measured, so there is no noise to filter,
  // and a filter would hide small moves the user set up on purpose.
  for (unsigned int code : kAxisCodes)
    description.codes.push_back({EV_ABS, code, kAxisMin, kAxisMax, kRestValue});
  for (unsigned int code : kButtonCodes) description.codes.push_back({EV_KEY, code});
  return description;
}

UinputJoystick::UinputJoystick(std::string uinputNode) : node_(std::move(uinputNode)) {}

bool UinputJoystick::Fail(const char* what, int errnum) {
  lastError_ = std::string(what) + ": " + SystemErrorText(errnum);
  // The user is told only that the joystick cannot be used; whoever started the program from a
  // terminal sees why (most often /dev/uinput missing or not writable for the user).
  Log(lastError_);
  return false;
}

bool UinputJoystick::Open() {
  if (uinput_) return true;

  linux_input::UniqueFd fd(::open(node_.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd) {
    const int openError = errno;  // before building the message, which may allocate
    return Fail(("cannot open " + node_).c_str(), openError);
  }

  if (const int err = CreateUinputDevice(Description(), fd.get(), uinput_); err != 0)
    return Fail(("cannot create the joystick through " + node_).c_str(), err);
  fd_ = std::move(fd);
  repeated_.Forget();
  lastError_.clear();
  return true;
}

bool UinputJoystick::Send(const JoystickReport& report) {
  if (!uinput_) return Fail("cannot send", ENODEV);
  if (repeated_.Repeats(report)) return true;

  // The whole frame in one write: one system call a report instead of one an event, and a
  // reader never sees half a frame. The kernel stamps the times.
  std::array<input_event, kAxisCodes.size() + kButtonCodes.size() + 1> frame{};
  std::size_t n = 0;
  const auto add = [&frame, &n](unsigned int type, unsigned int code, int value) {
    frame[n].type = static_cast<std::uint16_t>(type);
    frame[n].code = static_cast<std::uint16_t>(code);
    frame[n].value = value;
    ++n;
  };
  for (std::size_t i = 0; i < kAxisCodes.size(); ++i) {
    // The tick keeps axes inside the range; a value outside it would be a lie to the reader,
    // who trusts the range the device announced.
    const std::int32_t analog = report.Analog[i];  // a copy: the packed field is unaligned
    add(EV_ABS, kAxisCodes[i], std::clamp<int>(analog, kAxisMin, kAxisMax));
  }
  for (std::size_t i = 0; i < kButtonCodes.size(); ++i) {
    // Key value 2 means auto-repeat to evdev readers, so anything not up is plain down.
    add(EV_KEY, kButtonCodes[i], report.Digital[i] != 0 ? 1 : 0);
  }
  add(EV_SYN, SYN_REPORT, 0);

  const int fd = libevdev_uinput_get_fd(uinput_.get());
  ssize_t written = 0;
  do {
    written = ::write(fd, frame.data(), sizeof(frame));
  } while (written < 0 && errno == EINTR);
  if (written < 0) return Fail("cannot send the report", errno);
  // uinput takes whole events or fails; a part of the frame is a failure all the same.
  if (static_cast<std::size_t>(written) != sizeof(frame))
    return Fail("cannot send the report", EIO);
  repeated_.MarkSent(report);
  return true;
}

}  // namespace stickvane::platform
