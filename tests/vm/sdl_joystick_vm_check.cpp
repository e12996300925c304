// Runs inside the test machine (the host's files shared read-only): the whole program, as a
// user starts it, reading a uinput-made mouse through the kernel input source, and its joystick
// read through SDL 2 as native games and Proton read joysticks. SDL must list it as a joystick,
// never as a game controller, with four axes, eight buttons and no hat; the mouse moves axis 0,
// the middle button presses button 0, the wheel moves the throttle (axis 2); and it must be gone
// from SDL once the program has ended.
//
// Run twice: with udev in the guest (SDL finds the device by udev's joystick tag), and with
// SDL_JOYSTICK_DISABLE_UDEV=1, where SDL guesses from the device's capabilities alone, as it
// does in Steam's runtime container.
//
//   sdl_joystick_vm_check PROGRAM [ARGUMENT...]
#include <SDL.h>
#include <linux/input.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/linux/uinput_joystick.h"
#include "program_session.h"

namespace {

using namespace stickvane::vm_check;

// SDL learns of devices and values when it is updated; the events it queues meanwhile are
// not needed and would fill its queue.
void UpdateSdl() {
  SDL_JoystickUpdate();
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// SDL's index of the program's joystick, or -1.
int FindStickvane() {
  UpdateSdl();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const char* name = SDL_JoystickNameForIndex(i);
    if (name != nullptr && std::strcmp(name, stickvane::platform::UinputJoystick::kDeviceName) == 0)
      return i;
  }
  return -1;
}

// Updates SDL until `done` holds; the emulated machine is slow, so seconds are allowed.
bool WaitFor(const std::function<bool()>& done, int seconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    UpdateSdl();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void ExpectAxis(SDL_Joystick* joystick, int axis, bool (*within)(int), const char* what) {
  const bool reached = WaitFor([&] { return within(SDL_JoystickGetAxis(joystick, axis)); });
  char text[160];
  std::snprintf(text, sizeof text, "%s (axis %d at %d)", what, axis,
                SDL_JoystickGetAxis(joystick, axis));
  std::printf("sdl check: %s\n", text);
  Expect(reached, text);
}

void CheckFollowsTheMouse(Session& session, SDL_Joystick* joystick) {
  session.mouse.Move(-5000, 0);
  ExpectAxis(
      joystick, 0, [](int v) { return v < -30000; }, "the mouse at the left edge");
  session.mouse.Move(10000, 0);
  ExpectAxis(
      joystick, 0, [](int v) { return v > 30000; }, "the mouse at the right edge");

  for (const int down : {1, 0}) {
    session.mouse.Write(EV_KEY, BTN_MIDDLE, down);
    session.mouse.Frame();
    Expect(WaitFor([&] { return SDL_JoystickGetButton(joystick, 0) == down; }),
           down ? "the middle button presses button 0" : "and its release lets it go");
  }

  UpdateSdl();
  const int throttle = SDL_JoystickGetAxis(joystick, 2);
  session.mouse.Write(EV_REL, REL_WHEEL, 3);
  session.mouse.Write(EV_REL, REL_WHEEL_HI_RES, 360);
  session.mouse.Frame();
  char text[120];
  const bool moved = WaitFor([&] { return SDL_JoystickGetAxis(joystick, 2) != throttle; });
  std::snprintf(text, sizeof text, "three wheel notches moved the throttle from %d to %d", throttle,
                SDL_JoystickGetAxis(joystick, 2));
  std::printf("sdl check: %s\n", text);
  Expect(moved, text);
}

int Run(char* argv[]) {
  if (SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    Expect(false, SDL_GetError());
    return 1;
  }
  std::printf("sdl check: SDL %d.%d.%d, udev %s\n", SDL_MAJOR_VERSION, SDL_MINOR_VERSION,
              SDL_PATCHLEVEL, SDL_getenv("SDL_JOYSTICK_DISABLE_UDEV") ? "disabled" : "used");
  Expect(FindStickvane() < 0, "no joystick of ours before the program starts");
  int status = 0;
  {
    Session session;
    if (!StartProgram(session, argv)) return 1;
    int index = -1;
    Expect(WaitFor([&] { return (index = FindStickvane()) >= 0; }), "SDL lists the joystick");
    if (index >= 0) {
      Expect(!SDL_IsGameController(index), "SDL takes it for a joystick, not a game controller");
      SDL_Joystick* joystick = SDL_JoystickOpen(index);
      Expect(joystick != nullptr, "SDL opens it");
      if (joystick != nullptr) {
        ExpectEq(SDL_JoystickNumAxes(joystick), 4, "axes");
        ExpectEq(SDL_JoystickNumButtons(joystick), 8, "buttons");
        ExpectEq(SDL_JoystickNumHats(joystick), 0, "hats");
        ExpectEq(SDL_JoystickGetType(joystick), SDL_JOYSTICK_TYPE_UNKNOWN,
                 "no controller type (a game pad or a wheel would have one)");
        CheckFollowsTheMouse(session, joystick);
        SDL_JoystickClose(joystick);
      }
    } else {
      status = 1;
    }
    CheckSigtermEndsIt(session);
  }
  Expect(WaitFor([] { return FindStickvane() < 0; }), "the joystick is gone from SDL");
  SDL_Quit();
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sdl_joystick_vm_check PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  return Finish("sdl check", Run(argv + 1));
}
