#include "hook/hook.h"

#include <cstdint>

#include "hook/system_metrics.h"

namespace {

using namespace stickvane;
using namespace stickvane::win;

// The one record, zero-initialised when the library is loaded.
InputStatus gStatus;

constexpr int kWheelUnitsPerStep = win::WHEEL_DELTA;

// Clamps a coordinate to the screen: a negative value to 0, one past the edge to the last pixel.
std::int32_t ClampToScreen(std::int32_t value, std::uint16_t size) {
  if (value < 0) value = 0;
  if (value >= static_cast<std::int32_t>(size)) value = static_cast<std::int32_t>(size) - 1;
  return value;
}

double Normalise(std::int32_t value, std::uint16_t size) {
  // No screen size yet: report the pointer at the origin rather than divide by zero.
  if (size == 0) return 0.0;
  return static_cast<double>(value) / static_cast<double>(size);
}

void RecordPointerMove(const MSLLHOOKSTRUCT& event) {
  gStatus.MouseX = event.pt.x;
  gStatus.MouseY = event.pt.y;
  gStatus.ScreenWidth = static_cast<std::uint16_t>(GetSystemMetrics(SM_CXSCREEN));
  gStatus.MouseX = ClampToScreen(gStatus.MouseX, gStatus.ScreenWidth);
  gStatus.NormX = Normalise(gStatus.MouseX, gStatus.ScreenWidth);
  gStatus.ScreenHeight = static_cast<std::uint16_t>(GetSystemMetrics(SM_CYSCREEN));
  gStatus.MouseY = ClampToScreen(gStatus.MouseY, gStatus.ScreenHeight);
  gStatus.NormY = Normalise(gStatus.MouseY, gStatus.ScreenHeight);
}

void RecordButton(int code, std::uint8_t down) {
  gStatus.LastKey = static_cast<std::int16_t>(code);
  gStatus.Keys[code] = down;
}

void RecordWheel(const MSLLHOOKSTRUCT& event) {
  const auto delta = static_cast<std::int16_t>(event.mouseData >> 16);
  // Unsigned arithmetic wraps where a signed overflow would be undefined; a running total of
  // 2^31 wheel units is beyond any real wheel anyway.
  gStatus.WheelTotal = static_cast<std::int32_t>(static_cast<std::uint32_t>(gStatus.WheelTotal) +
                                                 static_cast<std::uint32_t>(delta));
  gStatus.WheelPos =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(gStatus.WheelPos) +
                                (static_cast<std::uint32_t>(gStatus.WheelTotal) -
                                 static_cast<std::uint32_t>(gStatus.WheelPrevTotal)));
  gStatus.WheelPrevTotal = gStatus.WheelTotal;

  const std::int32_t range = static_cast<std::int32_t>(gStatus.WheelSteps) * kWheelUnitsPerStep;
  if (gStatus.WheelPos < 0) gStatus.WheelPos = 0;
  if (gStatus.WheelPos > range) gStatus.WheelPos = range;
  // An empty range (no step count set yet) leaves the wheel in the middle, where it moves no axis.
  gStatus.NormWheel =
      range == 0 ? 0.5 : 1.0 - static_cast<double>(gStatus.WheelPos) / static_cast<double>(range);
}

std::uint8_t EitherDown(int left, int right) {
  return (gStatus.Keys[left] != 0 || gStatus.Keys[right] != 0) ? 1 : 0;
}

}  // namespace

extern "C" {

LRESULT STICKVANE_HOOK_CALL HookMouse(int, WPARAM message, LPARAM event) {
  const auto& record = *reinterpret_cast<const MSLLHOOKSTRUCT*>(event);
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      RecordPointerMove(record);
      break;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
      RecordButton(vk::kLeftButton, 1);
      break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      RecordButton(vk::kLeftButton, 0);
      break;
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      RecordButton(vk::kRightButton, 1);
      break;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
      RecordButton(vk::kRightButton, 0);
      break;
    case WM_MBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      RecordButton(vk::kMiddleButton, 1);
      break;
    case WM_MBUTTONUP:
    case WM_NCMBUTTONUP:
      RecordButton(vk::kMiddleButton, 0);
      break;
    case WM_MOUSEWHEEL:
      RecordWheel(record);
      break;
    default:
      break;
  }
  return 0;
}

LRESULT STICKVANE_HOOK_CALL HookKeyboard(int, WPARAM message, LPARAM event) {
  const auto& record = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(event);
  const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
  const auto code = static_cast<std::int16_t>(record.vkCode & 0xFFFF);
  // The system documents codes 1..254. Anything else is not recorded at all: it can neither
  // write past the record nor press entry 0, which stands for "no key" in every binding.
  if ((down || up) && code > 0 && code < kKeyCount) {
    gStatus.LastKey = code;
    gStatus.Keys[code] = down ? 1 : 0;
  }
  gStatus.Keys[vk::kControl] = EitherDown(vk::kLeftControl, vk::kRightControl);
  gStatus.Keys[vk::kAlt] = EitherDown(vk::kLeftAlt, vk::kRightAlt);
  gStatus.Keys[vk::kShift] = EitherDown(vk::kLeftShift, vk::kRightShift);
  return 0;
}

InputStatus* STICKVANE_HOOK_CALL GetInputStatus() {
  return &gStatus;
}

}  // extern "C"
