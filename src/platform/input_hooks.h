#pragma once
// The two global low-level input hooks. Removing one is tied to its owner's lifetime.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/input_hooks.cpp  the session's input source calls the procedures: the X server's
//                          (x11_input_source.cpp) or the kernel's devices'
//                          (kernel_input_source.cpp), one per run, as input_source_choice.h
//                          decides; input_source_dispatch.cpp hands each call to it through
//                          the chosen source's table of operations. Both sources build their
//                          records in hook_records.cpp and wait on Qt's loop through
//                          event_loop_watch.h.
//   win32/input_hooks.cpp  SetWindowsHookExA with WH_MOUSE_LL and WH_KEYBOARD_LL
//   fake/input_hooks.cpp   keeps the procedures for the events a test sends
#include <memory>
#include <optional>

#include "hook/hook.h"
#include "platform/library.h"

namespace stickvane::platform {

enum class HookKind { Mouse, Keyboard };

class InstalledHook {
 public:
  ~InstalledHook();
  InstalledHook(const InstalledHook&) = delete;
  InstalledHook& operator=(const InstalledHook&) = delete;

  // Installs `procedure`, an export of `library`, for every thread of the desktop; empty when
  // the system refuses.
  static std::unique_ptr<InstalledHook> Install(HookKind kind, hook::HookProc procedure,
                                                const Library& library);

 private:
  // What the backend holds of the installed hook; each backend defines it, and its destructor
  // removes the hook.
  struct Installed;
  explicit InstalledHook(std::unique_ptr<Installed> installed);
  std::unique_ptr<Installed> installed_;
};

// What the program needs of the input now; each source decides what that costs it.
struct InputNeeds {
  // The pointer's place moves the stick; false while only the mouse's own motion does (the
  // stick modes that follow the mouse), when a report between ticks needs no word of the place.
  bool placeMatters = true;
  // How soon a change of input must reach the procedures of its own accord, in ms, for the
  // reports between ticks; nothing while only the ticks report, which catch up themselves.
  std::optional<int> reportWithinMs;
};

// Takes the needs as they are now; the program says them again whenever they change and
// whenever it has installed the hooks anew.
void SetInputNeeds(const InputNeeds& needs);

// How far CatchUpInput reaches back.
enum class CatchUpReach {
  // Every event that has reached the program, and where a moved pointer went: enough before a
  // tick reads the record, and free when nothing happened.
  Arrived,
  // What a report between ticks needs, as the input needs say: where the place does not matter
  // a source need not learn it (on X11 that takes a round trip), and leaves it for the next
  // catch-up that reaches further.
  Report,
  // Also every event the system sent before the call that is still on its way (a round trip to
  // an X server): for a step that must not begin while input from before it is still to come.
  Sent,
};

// Brings the input source up to date: the events `reach` names have reached the installed
// procedures, and (as far as `reach` needs it) a pointer that moved without an event (a warp)
// has been reported as a move.
// On Windows the system calls the procedures as events arrive, so there it does nothing.
void CatchUpInput(CatchUpReach reach = CatchUpReach::Arrived);

}  // namespace stickvane::platform
