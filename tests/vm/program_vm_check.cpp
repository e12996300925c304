// Runs inside the test machine (the host's files shared read-only): the whole program, as a
// user starts it, reading a uinput-made mouse and keyboard through the kernel input source and
// driving its uinput joystick, read back here through evdev as a game would. Checks the default
// preset's axes at the screen's edges and after Alt re-centring, and that SIGTERM ends the
// program with the joystick gone; prints the program's processor time while idle and while the
// mouse moves at 1000 events a second.
//
// With --libinput the guest runs udev, so the program reads its devices through libinput; the
// stick is then held (stick.mode=hold) and moved by the mouse's own counts, by a touchpad's
// finger, and the throttle by two fingers scrolling.
//
//   program_vm_check [--libinput] PROGRAM [ARGUMENT...]
#include <linux/input.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include "program_session.h"

namespace {

using namespace stickvane::vm_check;

struct Axes {
  int roll, pitch, yaw;
  bool operator==(const Axes&) const = default;
};

int ReadThrottle(int fd) {
  return AxisValue(fd, ABS_THROTTLE).value_or(0);
}

Axes ReadAxes(int fd) {
  auto value = [fd](unsigned code) { return AxisValue(fd, code).value_or(0); };
  return {value(ABS_X), value(ABS_Y), value(ABS_RUDDER)};
}

// Waits for the joystick to show these axes: a tick comes every 50 ms, the emulated machine is
// slow, so a few seconds are allowed.
void ExpectAxes(int fd, Axes want, const char* what,
                const std::source_location& where = std::source_location::current()) {
  Axes seen{};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    seen = ReadAxes(fd);
    if (seen == want) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  char text[160];
  std::snprintf(text, sizeof text, "%s: roll %d pitch %d yaw %d, expected %d %d %d", what,
                seen.roll, seen.pitch, seen.yaw, want.roll, want.pitch, want.yaw);
  Expect(seen == want, text, where);
}

// User and system time of a process, in milliseconds.
double ProcessCpuMs(pid_t pid) {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (file == nullptr) return 0;
  char text[1024] = {};
  const bool read = std::fgets(text, sizeof text, file) != nullptr;
  std::fclose(file);
  if (!read) return 0;
  // Fields after the command's closing parenthesis; utime and stime are the 14th and 15th.
  const char* rest = std::strrchr(text, ')');
  unsigned long utime = 0;
  unsigned long stime = 0;
  if (rest == nullptr ||
      std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime,
                  &stime) != 2) {
    return 0;
  }
  return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The program's pointer starts in the middle of the 800 x 800 offscreen screen, and the program
// ticks from the start, before any input.
void CheckStartsCentred(const Session& session) {
  ExpectAxes(session.fd, {16384, 16384, 16384}, "start, pointer in the middle");
  std::printf("program check: joystick %s, ticking after start\n", session.node.c_str());
}

// The screen's corners give the ends of the axes, as far as the pointer can reach.
void CheckCorners(Session& session) {
  session.mouse.Move(-5000, -5000);
  ExpectAxes(session.fd, {1, 1, 1}, "top left corner");
  session.mouse.Move(5000, 5000);
  // 16384.5 + (799 / 800 - 0.5) x 32767 = 32727.05
  ExpectAxes(session.fd, {32727, 32727, 32727}, "bottom right corner");
}

// Alt re-centres the stick; let go, the mouse moves it from the centre again.
void CheckAltRecentres(Session& session) {
  session.keyboard.Write(EV_KEY, KEY_LEFTALT, 1);
  session.keyboard.Frame();
  ExpectAxes(session.fd, {16384, 16384, 16384}, "Alt held: re-centred");
  // Pinned while Alt is held: ticks go on putting the pointer back.
  session.mouse.Move(300, -300);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ExpectAxes(session.fd, {16384, 16384, 16384}, "Alt held, mouse moved: still centred");
  session.keyboard.Write(EV_KEY, KEY_LEFTALT, 0);
  session.keyboard.Frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  session.mouse.Move(-200, 0);
  // x 200: 16384.5 + (0.25 - 0.5) x 32767 = 8192.75
  ExpectAxes(session.fd, {8192, 16384, 8192}, "a quarter from the left after re-centring");
}

// In the default preset the left button, held, turns roll's response around.
void CheckLeftButtonTurnsRoll(Session& session) {
  session.mouse.Write(EV_KEY, BTN_LEFT, 1);
  session.mouse.Frame();
  // Roll turns to -25 %: 16384.5 + (0.25 - 0.5) x -0.25 x 32767 = 18432.4
  ExpectAxes(session.fd, {18432, 16384, 8192}, "left button held");
  session.mouse.Write(EV_KEY, BTN_LEFT, 0);
  session.mouse.Frame();
}

// Figures, not checks: the whole program, idle and while the mouse moves at 1000 events a
// second.
void PrintFigures(Session& session) {
  std::this_thread::sleep_for(std::chrono::seconds(1));
  double before = ProcessCpuMs(session.pid);
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const double idle = ProcessCpuMs(session.pid) - before;
  before = ProcessCpuMs(session.pid);
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < 5000; ++i) {
    session.mouse.Move(i % 2 == 0 ? 1 : -1, 0);
    next += std::chrono::milliseconds(1);
    std::this_thread::sleep_until(next);
  }
  const double busy = ProcessCpuMs(session.pid) - before;
  std::printf(
      "program figures: idle %.0f ms CPU in 10 s (%.2f %%); mouse at 1000 events/s: "
      "%.0f ms CPU in 5 s (%.1f %% of one emulated processor)\n",
      idle, idle / 100.0, busy, busy / 50.0);
}

constexpr int kSteadyMoves = 40;
constexpr std::chrono::milliseconds kSteadyMoveSpacing{25};

// Moves 25 ms apart, inside the 50 ms tick, each a new roll, read back through evdev as a game
// reads them: how many roll events they made. The tick alone shows about half of them, and never
// more than one a tick. The moves keep to a fixed schedule, so that a late wake-up of this check
// on the slow emulated machine does not stretch the run and give the tick more turns.
int RollEventsOfSteadyMoves(Session& session, int moves) {
  session.mouse.Move(-5000, 0);
  ExpectAxes(session.fd, {1, 16384, 1}, "left edge before the moves");
  ReadWaiting(session.fd);
  // Read as they come: the kernel keeps only a few dozen events for a reader.
  int rolls = 0;
  const auto countRolls = [&] {
    for (const input_event& event : ReadWaiting(session.fd)) {
      if (event.type == EV_ABS && event.code == ABS_X) ++rolls;
    }
  };
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < moves; ++i) {
    session.mouse.Move(10, 0);
    next += kSteadyMoveSpacing;
    std::this_thread::sleep_until(next);
    countRolls();
  }
  // x 400 after the moves: 16384.5 + (0.5 - 0.5) x 32767
  ExpectAxes(session.fd, {16384, 16384, 16384}, "in the middle after the moves");
  countRolls();
  return rolls;
}

// The tick alone: the moves take kSteadyMoves x 25 ms = 1 s, which holds 20 ticks, and one
// more where the run does not start on a tick. Anything above that came from reports between
// ticks.
int MostRollsOfTheTick() {
  return static_cast<int>(kSteadyMoves * kSteadyMoveSpacing.count() / 50 + 1);
}

// The tick is a tick: the same moves without report.interval never give more roll events than
// its turns.
void CheckTheTickReportsOnItsTurns(int rolls) {
  char text[160];
  std::snprintf(text, sizeof text, "%d moves made %d roll events with the tick alone, at most %d",
                kSteadyMoves, rolls, MostRollsOfTheTick());
  std::printf("program check: %s\n", text);
  Expect(rolls <= MostRollsOfTheTick(), text);
}

// With report.interval=1 each move reaches the joystick as a report of its own, well above
// what the tick can give. On the slow emulated machine a few still come together (33 to 36
// of 40 in five runs here, against 20 with the tick alone), so the bar lies between the two:
// three quarters of the moves.
void CheckMovesReportedAtOnce(Session& session) {
  const int rolls = RollEventsOfSteadyMoves(session, kSteadyMoves);
  char text[160];
  std::snprintf(
      text, sizeof text,
      "%d moves made %d roll events at report.interval=1; the tick alone gives at most %d",
      kSteadyMoves, rolls, MostRollsOfTheTick());
  std::printf("program check: %s\n", text);
  Expect(rolls >= kSteadyMoves * 3 / 4 && rolls <= kSteadyMoves, text);
}

// A configuration of the default preset with these `[response]` lines, in the machine's own
// writable folder (the host's files are shared read-only).
std::string WriteConfig(const char* name, const char* response) {
  const char* folder = std::getenv("TMPDIR");
  const std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return {};
  const char* values =
      "1 2 3 0 0 0 0 0 7 1 2 0 0 0 0 0 100 100 25 100 100 100 100 100 "
      "1 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 100 100 100 100 100 100 100 100 "
      "1 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0 100 100 100 100 100 100 100 100 "
      "10 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
      "164 165 0 0 164 165 0 0 0 0 0 0 162 160 163 161";
  for (const char* value = values; *value != '\0';) {
    const std::size_t length = std::strcspn(value, " ");
    std::fprintf(file, "%.*s\r\n", static_cast<int>(length), value);
    value += length;
    if (*value == ' ') ++value;
  }
  std::fprintf(file, "[response]\r\n%s", response);
  std::fclose(file);
  return path;
}

// The program's arguments with --config PATH added.
struct ArgumentsWithConfig {
  std::vector<char*> list;
  std::string option = "--config";
  std::string path;
  ArgumentsWithConfig(char* argv[], std::string config) : path(std::move(config)) {
    for (char** argument = argv; *argument != nullptr; ++argument) list.push_back(*argument);
    list.push_back(option.data());
    list.push_back(path.data());
    list.push_back(nullptr);
  }
};

// Roll once it has stayed the same for half a second, or -1 when it keeps changing.
int SettledRoll(int fd) {
  int last = ReadAxes(fd).roll;
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int now = ReadAxes(fd).roll;
    if (now == last) return now;
    last = now;
  }
  return -1;
}

// Held: the mouse's own counts move the stick, one pixel each, and it stays there.
void CheckHeldByMouse(Session& session) {
  session.mouse.Move(200, 0);
  // x 600: 16384.5 + (0.75 - 0.5) x 32767 = 24576.25
  ExpectAxes(session.fd, {24576, 16384, 24576}, "held: 200 counts right");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ExpectEq(ReadAxes(session.fd).roll, 24576, "held: roll stays where the mouse left it");
}

// A finger on the touchpad moves the held stick left, and it stays there.
void CheckHeldByTouchpad(Session& session) {
  session.touchpad->Swipe(1, 2000, 1200, -40, 0, 10);
  const int roll = SettledRoll(session.fd);
  char text[120];
  std::snprintf(text, sizeof text, "held: a finger 10 mm left moved roll from 24576 to %d", roll);
  std::printf("program check: %s\n", text);
  Expect(roll > 1 && roll < 24576 - 2000, text);
}

// Two fingers scroll: the wheel, which moves the throttle in the default preset.
void CheckTouchpadScrollMovesThrottle(Session& session) {
  const int before = ReadThrottle(session.fd);
  session.touchpad->Swipe(2, 1000, 400, 0, 40, 30);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int after = before;
  while (after == before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    after = ReadThrottle(session.fd);
  }
  char text[120];
  std::snprintf(text, sizeof text, "two fingers scrolling moved the throttle from %d to %d", before,
                after);
  std::printf("program check: %s\n", text);
  Expect(after != before, text);
}

// Through libinput, as on a desktop with udev: the stick held and moved by the mouse's own
// motion and by a touchpad.
int RunLibinput(char* argv[]) {
  const std::string config = WriteConfig("held.qvx", "stick.mode=hold\r\n");
  Expect(!config.empty(), "the configuration of a held stick is written");
  if (config.empty()) return 1;
  ArgumentsWithConfig arguments(argv, config);
  Session session;
  session.touchpad = std::make_unique<TestDevice>(stickvane::test_devices::Touchpad());
  if (!StartProgram(session, arguments.list.data())) return 1;
  CheckStartsCentred(session);
  CheckHeldByMouse(session);
  CheckHeldByTouchpad(session);
  CheckTouchpadScrollMovesThrottle(session);
  PrintFigures(session);
  CheckSigtermEndsIt(session);
  return 0;
}

int Run(char* argv[]) {
  {
    Session session;
    if (!StartProgram(session, argv)) return 1;
    CheckStartsCentred(session);
    CheckCorners(session);
    CheckAltRecentres(session);
    CheckLeftButtonTurnsRoll(session);
    CheckTheTickReportsOnItsTurns(RollEventsOfSteadyMoves(session, kSteadyMoves));
    PrintFigures(session);
    CheckSigtermEndsIt(session);
  }
  // Again, reporting every change of input at once.
  const std::string config = WriteConfig("report-at-once.qvx", "report.interval=1\r\n");
  Expect(!config.empty(), "the configuration for reports at once is written");
  if (config.empty()) return 1;
  ArgumentsWithConfig arguments(argv, config);
  Session session;
  if (!StartProgram(session, arguments.list.data())) return 1;
  CheckMovesReportedAtOnce(session);
  CheckSigtermEndsIt(session);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool libinput = argc > 1 && std::strcmp(argv[1], "--libinput") == 0;
  if (argc < (libinput ? 3 : 2)) {
    std::fprintf(stderr, "usage: program_vm_check [--libinput] PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  return Finish("program check", libinput ? RunLibinput(argv + 2) : Run(argv + 1));
}
