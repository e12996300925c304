#include "program_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/linux/uinput_joystick.h"

namespace stickvane::vm_check {

namespace {

std::string JoystickNode() {
  const std::vector<std::string> nodes = EventNodesNamed(platform::UinputJoystick::kDeviceName);
  return nodes.empty() ? std::string() : nodes.front();
}

}  // namespace

bool StartProgram(Session& session, char* argv[]) {
  session.pid = fork();
  if (session.pid == 0) {
    execv(argv[0], argv);
    std::perror("execv");
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (session.node.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    if (waitpid(session.pid, &status, WNOHANG) == session.pid) {
      Expect(false, "the program ended at start-up");
      return false;
    }
    session.node = JoystickNode();
  }
  Expect(!session.node.empty(), "the program made its joystick");
  if (session.node.empty()) {
    kill(session.pid, SIGKILL);
    waitpid(session.pid, nullptr, 0);
    return false;
  }
  session.joystick = OpenEventNode(session.node);
  session.fd = session.joystick.get();
  return true;
}

void CheckSigtermEndsIt(const Session& session) {
  kill(session.pid, SIGTERM);
  int status = -1;
  for (int i = 0; i < 200; ++i) {
    if (waitpid(session.pid, &status, WNOHANG) == session.pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0, "SIGTERM ends the program with status 0");
  if (!WIFEXITED(status) && !WIFSIGNALED(status)) {
    kill(session.pid, SIGKILL);
    waitpid(session.pid, nullptr, 0);
  }
  Expect(DeviceGone(session.fd), "the joystick is gone with the program");
}

}  // namespace stickvane::vm_check
