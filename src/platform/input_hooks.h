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
  InstalledHook(HookKind kind, void* handle) : kind_(kind), handle_(handle) {}
  HookKind kind_;
  void* handle_;
};

// How far CatchUpInput reaches back.
enum class CatchUpReach {
  // Every event that has reached the program: enough before a tick reads the record, and free
  // when nothing happened.
  Arrived,
  // As Arrived, but where a moved pointer went is left for the next catch-up that reaches
  // further (on X11 it takes a round trip): for a report that the pointer's position does not
  // move, in the stick modes that follow the mouse's motion.
  EventsOnly,
  // Also every event the system sent before the call that is still on its way (a round trip to
  // an X server): for a step that must not begin while input from before it is still to come.
  Sent,
};

// Brings the input source up to date: the events `reach` names have reached the installed
// procedures, and (but with EventsOnly) a pointer that moved without an event (a warp) has been
// reported as a move.
// On Windows the system calls the procedures as events arrive, so there it does nothing.
void CatchUpInput(CatchUpReach reach = CatchUpReach::Arrived);

// The longest an input source may keep input that has arrived before the procedures see it. A
// source that saves wake-ups by letting a few events gather (X11 after a small batch) keeps them
// no longer than this; the reports between ticks need them soon. Others take no notice.
void LimitInputDelay(int ms);

}  // namespace stickvane::platform
