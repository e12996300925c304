#pragma once
// What the checks run in the test machine share: they count their checks themselves (the
// machine holds no test framework), feed the kernel from mice and keyboards made through
// uinput, and read event nodes back as a game or a compositor would.
#include <linux/input.h>

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/linux/evdev_handles.h"
#include "platform/linux/uinput_device.h"

namespace stickvane::vm_check {

// Counts a check; a failed one is printed with its line.
void Expect(bool ok, std::string_view what,
            const std::source_location& where = std::source_location::current());
void ExpectEq(long long got, long long want, std::string_view what,
              const std::source_location& where = std::source_location::current());

// Prints "<name>: <n> checks, <m> failed" and gives the exit status: 0 when the run's own
// `status` is 0 and every check held.
int Finish(std::string_view name, int status);

// A device made through uinput as its description says, as a real mouse or keyboard would
// appear; it is unplugged when destroyed.
class TestDevice {
 public:
  explicit TestDevice(const platform::DeviceDescription& description);
  ~TestDevice();
  TestDevice(const TestDevice&) = delete;
  TestDevice& operator=(const TestDevice&) = delete;

  void Write(unsigned type, unsigned code, int value);
  void Frame() { Write(EV_SYN, SYN_REPORT, 0); }
  // A relative move in one frame.
  void Move(int dx, int dy);
  // On a touchpad (test_devices::Touchpad()): one or two fingers (the second 800 units to the
  // right of the first) put down at x, y, moved `steps` times by dx, dy, and lifted. Between
  // frames `between` runs (a reader on the same thread reads there: the kernel keeps only a
  // few frames of a touchpad), or else 10 ms pass, as a hand moves.
  void Swipe(int fingers, int x, int y, int dx, int dy, int steps,
             const std::function<void()>& between = {});
  void Unplug();

 private:
  platform::linux_input::UinputPtr uinput_;
};

// Opened for reading without blocking.
platform::linux_input::UniqueFd OpenEventNode(const std::string& path);
// The /dev/input event nodes of the devices with this name.
std::vector<std::string> EventNodesNamed(std::string_view name);
// Every event the node holds now.
std::vector<input_event> ReadWaiting(int fd);
// Whether the node's device is gone: the kernel then fails every read with ENODEV.
bool DeviceGone(int fd);
// The value the kernel holds for an absolute axis; nothing when it cannot be read.
std::optional<int> AxisValue(int fd, unsigned code);

}  // namespace stickvane::vm_check
