#include "hook_test_host.h"

#include <cstring>

namespace {
int gWidth = 0;
int gHeight = 0;
int gCalls = 0;
}  // namespace

extern "C" int GetSystemMetrics(int index) {
  ++gCalls;
  switch (index) {
    case stickvane::win::SM_CXSCREEN:
      return gWidth;
    case stickvane::win::SM_CYSCREEN:
      return gHeight;
    default:
      return 0;
  }
}

namespace stickvane::test {

void SetScreenSize(int width, int height) {
  gWidth = width;
  gHeight = height;
}

int MetricsCalls() {
  return gCalls;
}

InputStatus& ResetHookLibrary() {
  InputStatus* status = GetInputStatus();
  std::memset(status, 0, sizeof(InputStatus));
  gCalls = 0;
  return *status;
}

win::LRESULT Move(std::int32_t x, std::int32_t y, unsigned message) {
  win::MSLLHOOKSTRUCT event{};
  event.pt = {x, y};
  return HookMouse(0, message, reinterpret_cast<win::LPARAM>(&event));
}

win::LRESULT Mouse(unsigned message) {
  win::MSLLHOOKSTRUCT event{};
  return HookMouse(0, message, reinterpret_cast<win::LPARAM>(&event));
}

win::LRESULT Wheel(std::int16_t delta) {
  win::MSLLHOOKSTRUCT event{};
  event.mouseData = static_cast<win::DWORD>(static_cast<std::uint16_t>(delta)) << 16;
  return HookMouse(0, win::WM_MOUSEWHEEL, reinterpret_cast<win::LPARAM>(&event));
}

win::LRESULT Key(unsigned message, std::uint32_t vkCode) {
  win::KBDLLHOOKSTRUCT event{};
  event.vkCode = vkCode;
  return HookKeyboard(0, message, reinterpret_cast<win::LPARAM>(&event));
}

}  // namespace stickvane::test
