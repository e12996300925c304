#pragma once
// What the emulation asks of the system's devices: the virtual joystick (and the report it
// takes), injected pointer moves, and the pointer's position. The platform layer implements
// these and sees nothing else of the emulation.
#include <cstdint>

#include "emulation/joystick_report.h"

namespace stickvane {

// One virtual joystick, as each platform provides it.
class JoystickDevice {
 public:
  virtual ~JoystickDevice() = default;
  // Returns false when the device cannot be opened.
  virtual bool Open() = 0;
  // Hands the whole report to the device; returns false when the request fails.
  virtual bool Send(const JoystickReport& report) = 0;
};

// An absolute pointer position on the 0..65535 scale of each screen axis.
struct AbsoluteMove {
  std::int32_t dx;
  std::int32_t dy;
  bool operator==(const AbsoluteMove&) const = default;
};

// Injects an absolute pointer move; the installed mouse hook sees it before the call returns.
class PointerInjector {
 public:
  virtual ~PointerInjector() = default;
  virtual void MoveAbsolute(const AbsoluteMove& move) = 0;
};

// The pointer's position in the coordinates the mouse hook receives.
struct CursorPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const CursorPoint&) const = default;
};

}  // namespace stickvane
