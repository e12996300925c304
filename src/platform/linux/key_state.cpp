#include "platform/key_state.h"

#include <linux/input.h>

#include <array>

#include "emulation/press_counter.h"
#include "platform/linux/input_source_dispatch.h"
#include "platform/linux/seen_keys.h"

namespace stickvane::platform {

namespace {

// Key numbers of the kernel's (KEY_MAX is 0x2ff).
constexpr std::size_t kKernelKeys = 0x300;

struct SeenKeys {
  PressCounter presses;
  // The kernel's number of each key by its code, as the sources last reported it: the system is
  // asked about keys by that number. And the other way round, for the toolkit's key events.
  std::array<std::uint16_t, kKeyCount> kernelCodes{};
  std::array<std::uint8_t, kKernelKeys> codesOfKernel{};
};

SeenKeys& Seen() {
  static SeenKeys seen;
  return seen;
}

}  // namespace

void NoteHookCall(HookKind kind, unsigned message, const void* record) {
  SeenKeys& seen = Seen();
  if (kind == HookKind::Mouse) {
    seen.presses.CountMouse(message);
    return;
  }
  const auto& key = *static_cast<const win::KBDLLHOOKSTRUCT*>(record);
  seen.presses.CountKey(message, key);
  if (key.vkCode > 0 && key.vkCode < kKeyCount && key.scanCode < kKernelKeys) {
    seen.kernelCodes[key.vkCode] = static_cast<std::uint16_t>(key.scanCode);
    seen.codesOfKernel[key.scanCode] = static_cast<std::uint8_t>(key.vkCode);
  }
}

std::optional<unsigned> KernelCodeOfSeenKey(std::int32_t code) {
  if (code <= 0 || code >= kKeyCount) return std::nullopt;
  const std::uint16_t kernel = Seen().kernelCodes[static_cast<std::size_t>(code)];
  if (kernel == 0) return std::nullopt;
  return kernel;
}

std::optional<unsigned> KernelCodeOf(std::int32_t code) {
  switch (code) {
    case vk::kLeftButton:
      return BTN_LEFT;
    case vk::kRightButton:
      return BTN_RIGHT;
    case vk::kMiddleButton:
      return BTN_MIDDLE;
    default:
      return KernelCodeOfSeenKey(code);
  }
}

std::uint32_t PressCount(std::int32_t code) {
  return Seen().presses.Presses(code);
}

bool IsDownNow(std::int32_t code) {
  return InputSourceSaysDown(code);
}

std::int32_t KeyCodeOfToolkitKey(long nativeKey) {
  // Both toolkits' platforms (xcb, Wayland) give the X keycode: the kernel's number plus 8.
  constexpr long kKeycodeOffset = 8;
  const long kernel = nativeKey - kKeycodeOffset;
  if (kernel <= 0 || static_cast<std::size_t>(kernel) >= kKernelKeys) return 0;
  return Seen().codesOfKernel[static_cast<std::size_t>(kernel)];
}

}  // namespace stickvane::platform
