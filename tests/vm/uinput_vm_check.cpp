// Runs inside the test machine, the only program there besides busybox: creates the joystick
// through the kernel's uinput, finds it among the evdev nodes as a game would, and reads back
// through plain evdev requests what the kernel shows to readers. Exit status 0 when every
// check holds.
#include <linux/input.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/linux/evdev_handles.h"
#include "platform/linux/uinput_joystick.h"
#include "vm_check.h"

namespace {

using stickvane::JoystickReport;
using stickvane::platform::UinputJoystick;
using stickvane::platform::linux_input::UniqueFd;
using namespace stickvane::vm_check;

// What games are promised, written out here rather than taken from the code under test.
// Roll, pitch, throttle, yaw:
constexpr std::array<unsigned int, 4> kAxisCodes = {ABS_X, ABS_Y, ABS_THROTTLE, ABS_RUDDER};
// Joystick buttons 1..8:
constexpr std::array<unsigned int, 8> kButtonCodes = {
    BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP, BTN_TOP2, BTN_PINKIE, BTN_BASE, BTN_BASE2};

template <std::size_t N>
std::bitset<N> ReadBits(int fd, unsigned long request) {
  std::array<unsigned char, (N + 7) / 8> bytes{};
  std::bitset<N> bits;
  if (::ioctl(fd, request, bytes.data()) < 0) return bits;
  for (std::size_t i = 0; i < N; ++i) bits[i] = (bytes[i / 8] >> (i % 8)) & 1;
  return bits;
}

// The node appears a moment after the device is created, and goes a moment after it is removed.
std::vector<std::string> WaitForNodes(std::string_view name, bool present) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::vector<std::string> nodes = EventNodesNamed(name);
  while (nodes.empty() == present && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    nodes = EventNodesNamed(name);
  }
  return nodes;
}

// What a reader should see for one report.
struct Shown {
  std::array<int, 4> axes;
  std::array<int, 8> buttons;
};

JoystickReport MakeReport(const std::array<std::int32_t, 4>& axes,
                          const std::array<std::uint8_t, 8>& buttons) {
  // The header is the Windows driver's business; uinput takes only the values.
  JoystickReport report{};
  for (std::size_t i = 0; i < axes.size(); ++i) report.Analog[i] = axes[i];
  for (std::size_t i = 0; i < buttons.size(); ++i) report.Digital[i] = buttons[i];
  // The unused entries carry values too, so a device that read past its four axes and eight
  // buttons would show them.
  for (std::size_t i = axes.size(); i < stickvane::kReportAnalogCount; ++i) report.Analog[i] = 7;
  for (std::size_t i = buttons.size(); i < stickvane::kReportDigitalCount; ++i) {
    report.Digital[i] = 1;
  }
  return report;
}

void ExpectState(int fd, const Shown& want, const std::string& step) {
  for (std::size_t i = 0; i < want.axes.size(); ++i) {
    const std::optional<int> value = AxisValue(fd, kAxisCodes[i]);
    Expect(value.has_value(), step + ": axis readable");
    ExpectEq(value.value_or(0), want.axes[i], step + ": axis " + std::to_string(i) + " value");
  }
  const auto keys = ReadBits<KEY_CNT>(fd, EVIOCGKEY(KEY_CNT / 8 + 1));
  std::bitset<KEY_CNT> wantKeys;
  for (std::size_t i = 0; i < want.buttons.size(); ++i) {
    ExpectEq(keys[kButtonCodes[i]], want.buttons[i],
             step + ": button " + std::to_string(i + 1) + " state");
    wantKeys[kButtonCodes[i]] = want.buttons[i] != 0;
  }
  Expect(keys == wantKeys, step + ": no key down but the report's buttons");
}

// Reads what one send delivered to a reader: the events up to its SYN_REPORT, applied to the
// state the reader saw before. Exactly one frame must arrive per send.
void ExpectOneFrame(int fd, Shown& seen, const Shown& want, const std::string& step) {
  const std::vector<input_event> events = ReadWaiting(fd);
  const auto end = std::find_if(events.begin(), events.end(),
                                [](const input_event& ev) { return ev.type == EV_SYN; });
  for (auto ev = events.begin(); ev != end; ++ev) {
    for (std::size_t i = 0; i < seen.axes.size(); ++i) {
      if (ev->type == EV_ABS && ev->code == kAxisCodes[i]) seen.axes[i] = ev->value;
    }
    for (std::size_t i = 0; i < seen.buttons.size(); ++i) {
      if (ev->type == EV_KEY && ev->code == kButtonCodes[i]) seen.buttons[i] = ev->value;
    }
  }
  Expect(end != events.end(), step + ": a whole frame arrived");
  if (end != events.end()) {
    ExpectEq(end->code, SYN_REPORT, step + ": frame ends in SYN_REPORT, not SYN_DROPPED");
  }
  Expect(end == events.end() || end + 1 == events.end(), step + ": one frame per send");
  for (std::size_t i = 0; i < want.axes.size(); ++i) {
    ExpectEq(seen.axes[i], want.axes[i], step + ": axis " + std::to_string(i) + " from events");
  }
  for (std::size_t i = 0; i < want.buttons.size(); ++i) {
    ExpectEq(seen.buttons[i], want.buttons[i],
             step + ": button " + std::to_string(i + 1) + " from events");
  }
}

void CheckDescription(int fd) {
  input_id id{};
  Expect(::ioctl(fd, EVIOCGID, &id) == 0, "device id readable");
  // Games and Wine pass over devices on a virtual bus or with zero ids; these ids are listed
  // in no vendor list or controller table.
  ExpectEq(id.bustype, BUS_USB, "bus type");
  ExpectEq(id.vendor, 0x5356, "vendor id");
  ExpectEq(id.product, 0x4a53, "product id");
  Expect(id.version != 0, "a version");

  // Exactly a joystick: no relative axes or extra keys that would make readers take it for a
  // mouse or a keyboard.
  const auto types = ReadBits<EV_CNT>(fd, EVIOCGBIT(0, EV_CNT / 8 + 1));
  std::bitset<EV_CNT> wantTypes;
  wantTypes.set(EV_SYN).set(EV_KEY).set(EV_ABS);
  Expect(types == wantTypes, "event types are SYN, KEY and ABS only (no force feedback)");

  const auto axes = ReadBits<ABS_CNT>(fd, EVIOCGBIT(EV_ABS, ABS_CNT / 8 + 1));
  std::bitset<ABS_CNT> wantAxes;
  for (unsigned int code : kAxisCodes) wantAxes.set(code);
  Expect(axes == wantAxes, "axes are X, Y, THROTTLE and RUDDER only");

  const auto keys = ReadBits<KEY_CNT>(fd, EVIOCGBIT(EV_KEY, KEY_CNT / 8 + 1));
  std::bitset<KEY_CNT> wantKeys;
  for (unsigned int code : kButtonCodes) wantKeys.set(code);
  Expect(keys == wantKeys, "keys are the eight joystick buttons only");

  for (std::size_t i = 0; i < kAxisCodes.size(); ++i) {
    input_absinfo info{};
    ::ioctl(fd, EVIOCGABS(kAxisCodes[i]), &info);
    const std::string axis = "axis " + std::to_string(i);
    ExpectEq(info.minimum, 0, axis + " minimum");
    ExpectEq(info.maximum, 32767, axis + " maximum");
    ExpectEq(info.fuzz, 0, axis + " fuzz");
    ExpectEq(info.flat, 0, axis + " flat");
    ExpectEq(info.value, 16384, axis + " rests in the middle before the first report");
  }
}

void CheckReports(UinputJoystick& joystick, int fd) {
  struct Step {
    std::string name;
    JoystickReport report;
    Shown shown;
  };
  std::vector<Step> steps;
  steps.push_back({"all zero", MakeReport({0, 0, 0, 0}, {}), {{0, 0, 0, 0}, {}}});
  // One button at a time, with axis values that differ from axis to axis and step to step,
  // so a swapped axis or button shows.
  for (int b = 0; b < 8; ++b) {
    std::array<std::uint8_t, 8> buttons{};
    std::array<int, 8> shownButtons{};
    buttons[b] = 1;
    shownButtons[b] = 1;
    const std::array<std::int32_t, 4> axes = {1 + b, 10000 + 100 * b, 20000 + 100 * b, 32767 - b};
    steps.push_back({"button " + std::to_string(b + 1) + " alone",
                     MakeReport(axes, buttons),
                     {{axes[0], axes[1], axes[2], axes[3]}, shownButtons}});
  }
  steps.push_back({"ends of the range, all buttons",
                   MakeReport({32767, 1, 0, 16384}, {1, 1, 1, 1, 1, 1, 1, 1}),
                   {{32767, 1, 0, 16384}, {1, 1, 1, 1, 1, 1, 1, 1}}});
  steps.push_back({"values outside the range",
                   MakeReport({-5, 40000, INT32_MIN, INT32_MAX}, {2, 255, 0, 0, 0, 0, 0, 0}),
                   {{0, 32767, 0, 32767}, {1, 1, 0, 0, 0, 0, 0, 0}}});
  steps.push_back({"centred, all up",
                   MakeReport({16384, 16384, 16384, 16384}, {}),
                   {{16384, 16384, 16384, 16384}, {}}});

  Shown seen{{16384, 16384, 16384, 16384}, {}};
  for (const Step& step : steps) {
    Expect(joystick.Send(step.report), step.name + ": send succeeds");
    // Events first: asking evdev for the key state drops the queued key events.
    ExpectOneFrame(fd, seen, step.shown, step.name);
    ExpectState(fd, step.shown, step.name);
  }
}

int Run() {
  const std::string name = "Stickvane Virtual Joystick";
  std::optional<UinputJoystick> joystick(std::in_place);
  if (!joystick->Open()) {
    std::printf("FAILED: Open: %s\n", joystick->LastError().c_str());
    return 1;
  }
  Expect(joystick->Open(), "a second Open keeps the device");

  const std::vector<std::string> nodes = WaitForNodes(name, true);
  ExpectEq(static_cast<long long>(nodes.size()), 1, "event nodes named \"" + name + "\"");
  if (nodes.empty()) return 1;
  std::printf("joystick at %s\n", nodes.front().c_str());
  const UniqueFd fd = OpenEventNode(nodes.front());
  Expect(static_cast<bool>(fd), "event node opens");
  if (!fd) return 1;

  CheckDescription(fd.get());
  CheckReports(*joystick, fd.get());

  // The device goes with its owner: readers are told, and the node disappears.
  joystick.reset();
  Expect(DeviceGone(fd.get()), "a reader sees the device gone");
  Expect(WaitForNodes(name, false).empty(), "the event node is removed");

  // Nothing of the first device holds uinput: a new one can be made at once.
  UinputJoystick again;
  Expect(again.Open(), "a new joystick opens after the first is gone");
  Expect(again.Send(MakeReport({1, 2, 3, 4}, {1, 0, 0, 0, 0, 0, 0, 0})), "it sends");
  return 0;
}

}  // namespace

int main() {
  const int early = Run();
  return Finish("uinput check", early);
}
