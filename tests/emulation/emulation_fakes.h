#pragma once
// Stand-ins for the platform around the tick: a joystick device, a pointer injector that plays
// the mouse hook's part, and a test page that only notes when it is refreshed. All of them
// append to one shared log so a test can check the order of a tick's steps.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "emulation/emulation_tick.h"
#include "emulation/joystick_channel.h"
#include "hook/input_status.h"
#include "packed_field.h"

namespace stickvane::test {

using ReportBytes = std::array<std::uint8_t, sizeof(JoystickReport)>;

// The pointer at (x, y) of a 1920 x 1080 primary screen, as the mouse hook records it.
inline void PlacePointer(InputStatus& status, std::int32_t x, std::int32_t y) {
  status.ScreenWidth = 1920;
  status.ScreenHeight = 1080;
  status.MouseX = x;
  status.MouseY = y;
  status.NormX = static_cast<double>(x) / status.ScreenWidth;
  status.NormY = static_cast<double>(y) / status.ScreenHeight;
}

inline ReportBytes BytesOf(const JoystickReport& report) {
  ReportBytes bytes{};
  std::memcpy(bytes.data(), &report, bytes.size());
  return bytes;
}

class FakeJoystickDevice : public JoystickDevice {
 public:
  explicit FakeJoystickDevice(std::vector<std::string>& log) : log_(log) {}

  bool Open() override {
    ++openCalls;
    log_.push_back("open");
    return openSucceeds;
  }
  bool Send(const JoystickReport& report) override {
    log_.push_back("send");
    sent.push_back(BytesOf(report));
    return sendSucceeds;
  }

  bool openSucceeds = true;
  bool sendSucceeds = true;
  int openCalls = 0;
  std::vector<ReportBytes> sent;

 private:
  std::vector<std::string>& log_;
};

// Records each move and, as the mouse hook would before the injecting call returns, stores the
// resulting pixel position in the record.
class HookedPointerInjector : public PointerInjector {
 public:
  HookedPointerInjector(InputStatus& status, std::vector<std::string>& log)
      : status_(status), log_(log) {}

  void MoveAbsolute(const AbsoluteMove& move) override {
    log_.push_back("move");
    moves.push_back(move);
    if (status_.ScreenWidth == 0 || status_.ScreenHeight == 0) return;
    status_.MouseX = static_cast<std::int32_t>(std::int64_t{move.dx} * status_.ScreenWidth / 65536);
    status_.MouseY =
        static_cast<std::int32_t>(std::int64_t{move.dy} * status_.ScreenHeight / 65536);
    status_.NormX = static_cast<double>(status_.MouseX) / status_.ScreenWidth;
    status_.NormY = static_cast<double>(status_.MouseY) / status_.ScreenHeight;
  }

  std::vector<AbsoluteMove> moves;

 private:
  InputStatus& status_;
  std::vector<std::string>& log_;
};

// The optional hooks let a test look at the state each refresh would show.
class LoggingObserver : public TickObserver {
 public:
  explicit LoggingObserver(std::vector<std::string>& log) : log_(log) {}
  void ShowMouseState() override {
    log_.push_back("mouse");
    if (onMouseState) onMouseState();
  }
  void ShowJoystickState() override {
    log_.push_back("joystick");
    if (onJoystickState) onJoystickState();
  }

  std::function<void()> onMouseState;
  std::function<void()> onJoystickState;

 private:
  std::vector<std::string>& log_;
};

}  // namespace stickvane::test
