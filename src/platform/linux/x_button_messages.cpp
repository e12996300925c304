#include "platform/linux/x_button_messages.h"

#include <X11/X.h>
#include <linux/input.h>

namespace stickvane::platform {

namespace {

constexpr std::uint16_t kXButton1 = 1;
constexpr std::uint16_t kXButton2 = 2;

constexpr MouseMessage Button(bool down, unsigned downMessage, unsigned upMessage,
                              std::uint32_t data = 0) {
  return {down ? downMessage : upMessage, data};
}

}  // namespace

std::optional<MouseMessage> MouseMessageOfXButton(unsigned button, bool down) {
  using namespace win;
  switch (button) {
    case 1:
      return Button(down, WM_LBUTTONDOWN, WM_LBUTTONUP);
    case 2:
      return Button(down, WM_MBUTTONDOWN, WM_MBUTTONUP);
    case 3:
      return Button(down, WM_RBUTTONDOWN, WM_RBUTTONUP);
    case 8:
      return Button(down, WM_XBUTTONDOWN, WM_XBUTTONUP, HighWord(kXButton1));
    case 9:
      return Button(down, WM_XBUTTONDOWN, WM_XBUTTONUP, HighWord(kXButton2));
    default:
      break;
  }
  if (!down) return std::nullopt;
  switch (button) {
    case 4:
      return MouseMessage{WM_MOUSEWHEEL, HighWord(kWheelNotch)};
    case 5:
      return MouseMessage{WM_MOUSEWHEEL, HighWord(-kWheelNotch)};
    case 6:
      return MouseMessage{WM_MOUSEHWHEEL, HighWord(-kWheelNotch)};
    case 7:
      return MouseMessage{WM_MOUSEHWHEEL, HighWord(kWheelNotch)};
    default:
      return std::nullopt;
  }
}

unsigned CoreMaskOfKernelButton(unsigned kernelButton) {
  switch (kernelButton) {
    case BTN_LEFT:
      return Button1Mask;
    case BTN_MIDDLE:
      return Button2Mask;
    case BTN_RIGHT:
      return Button3Mask;
    default:
      return 0;
  }
}

}  // namespace stickvane::platform
