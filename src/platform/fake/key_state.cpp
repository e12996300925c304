#include "platform/key_state.h"

#include "platform/fake/fake_state.h"

namespace stickvane::platform {

std::uint32_t PressCount(std::int32_t code) {
  return fake::TheState().presses.Presses(code);
}

bool IsDownNow(std::int32_t code) {
  if (code <= 0 || code >= kKeyCount) return false;
  return fake::TheState().downNow[static_cast<std::size_t>(code)];
}

std::int32_t KeyCodeOfToolkitKey(long nativeKey) {
  return static_cast<std::int32_t>(nativeKey);
}

}  // namespace stickvane::platform
