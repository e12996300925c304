#pragma once
// The whole program in the test machine, as a user starts it: a mouse and a keyboard made
// through uinput for it to read, and its joystick opened through evdev as a game opens it.
#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/linux/evdev_handles.h"
#include "test_devices.h"
#include "vm_check.h"

namespace stickvane::vm_check {

// Declared in the order they are made, so that they go in the reverse one.
struct Session {
  TestDevice mouse{test_devices::Mouse()};
  TestDevice keyboard{test_devices::Keyboard()};
  std::unique_ptr<TestDevice> touchpad;  // only where libinput reads it
  pid_t pid = -1;
  std::string node;
  platform::linux_input::UniqueFd joystick;
  int fd = -1;
};

// Starts the program (argv, ending with nullptr) and waits for its joystick, which it makes
// once it is ready: the emulated machine is slow to start it. False when there is nothing to
// check.
bool StartProgram(Session& session, char* argv[]);

// SIGTERM, as the end of the user's session sends it, must end the program with status 0 and
// take its joystick with it.
void CheckSigtermEndsIt(const Session& session);

}  // namespace stickvane::vm_check
