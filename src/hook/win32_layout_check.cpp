// The hook procedures are written against our own copies of the system's records and codes,
// so the library builds without windows.h elsewhere. Here, where the system is real, every
// copy must match it exactly, or the hooks would read the events at the wrong offsets.
#include <cstddef>

#include "hook/input_status.h"
#include "hook/win_types.h"

// The codes to compare, by their Windows names. windows.h defines these names as macros, so
// our values are copied before it is included, under names it leaves alone.
// clang-format off: one code a line. Formatted, the list reads as one long expression and
// is stepped to the right.
#define STICKVANE_WIN_CODES(X) \
  X(LLKHF_ALTDOWN)             \
  X(LLKHF_UP)                  \
  X(LLMHF_INJECTED)            \
  X(SM_CXSCREEN)               \
  X(SM_CYSCREEN)               \
  X(WH_KEYBOARD_LL)            \
  X(WH_MOUSE_LL)               \
  X(WHEEL_DELTA)               \
  X(WM_MOUSEMOVE)              \
  X(WM_LBUTTONDOWN)            \
  X(WM_LBUTTONUP)              \
  X(WM_LBUTTONDBLCLK)          \
  X(WM_RBUTTONDOWN)            \
  X(WM_RBUTTONUP)              \
  X(WM_RBUTTONDBLCLK)          \
  X(WM_MBUTTONDOWN)            \
  X(WM_MBUTTONUP)              \
  X(WM_MBUTTONDBLCLK)          \
  X(WM_MOUSEWHEEL)             \
  X(WM_XBUTTONDOWN)            \
  X(WM_XBUTTONUP)              \
  X(WM_MOUSEHWHEEL)            \
  X(WM_NCMOUSEMOVE)            \
  X(WM_NCLBUTTONDOWN)          \
  X(WM_NCLBUTTONUP)            \
  X(WM_NCLBUTTONDBLCLK)        \
  X(WM_NCRBUTTONDOWN)          \
  X(WM_NCRBUTTONUP)            \
  X(WM_NCRBUTTONDBLCLK)        \
  X(WM_NCMBUTTONDOWN)          \
  X(WM_NCMBUTTONUP)            \
  X(WM_KEYDOWN)                \
  X(WM_KEYUP)                  \
  X(WM_SYSKEYDOWN)             \
  X(WM_SYSKEYUP)
// clang-format on

namespace ours {
#define STICKVANE_TAKE_OURS(name) constexpr long long k##name = stickvane::win::name;
STICKVANE_WIN_CODES(STICKVANE_TAKE_OURS)
#undef STICKVANE_TAKE_OURS
}  // namespace ours

#include <windows.h>

namespace {

#define STICKVANE_CHECK_CODE(name) \
  static_assert(ours::k##name == name, #name " differs from windows.h");
STICKVANE_WIN_CODES(STICKVANE_CHECK_CODE)
#undef STICKVANE_CHECK_CODE

namespace win = stickvane::win;

template <typename Ours, typename Theirs>
constexpr bool kSameSize = sizeof(Ours) == sizeof(Theirs) && alignof(Ours) == alignof(Theirs);

static_assert(kSameSize<win::POINT, ::POINT>);
static_assert(offsetof(win::POINT, x) == offsetof(::POINT, x));
static_assert(offsetof(win::POINT, y) == offsetof(::POINT, y));

static_assert(kSameSize<win::MSLLHOOKSTRUCT, ::MSLLHOOKSTRUCT>);
static_assert(offsetof(win::MSLLHOOKSTRUCT, pt) == offsetof(::MSLLHOOKSTRUCT, pt));
static_assert(offsetof(win::MSLLHOOKSTRUCT, mouseData) == offsetof(::MSLLHOOKSTRUCT, mouseData));
static_assert(offsetof(win::MSLLHOOKSTRUCT, flags) == offsetof(::MSLLHOOKSTRUCT, flags));
static_assert(offsetof(win::MSLLHOOKSTRUCT, time) == offsetof(::MSLLHOOKSTRUCT, time));
static_assert(offsetof(win::MSLLHOOKSTRUCT, dwExtraInfo) ==
              offsetof(::MSLLHOOKSTRUCT, dwExtraInfo));

static_assert(kSameSize<win::KBDLLHOOKSTRUCT, ::KBDLLHOOKSTRUCT>);
static_assert(offsetof(win::KBDLLHOOKSTRUCT, vkCode) == offsetof(::KBDLLHOOKSTRUCT, vkCode));
static_assert(offsetof(win::KBDLLHOOKSTRUCT, scanCode) == offsetof(::KBDLLHOOKSTRUCT, scanCode));
static_assert(offsetof(win::KBDLLHOOKSTRUCT, flags) == offsetof(::KBDLLHOOKSTRUCT, flags));
static_assert(offsetof(win::KBDLLHOOKSTRUCT, time) == offsetof(::KBDLLHOOKSTRUCT, time));
static_assert(offsetof(win::KBDLLHOOKSTRUCT, dwExtraInfo) ==
              offsetof(::KBDLLHOOKSTRUCT, dwExtraInfo));

// The scalar types of the hook procedure's signature.
static_assert(kSameSize<win::WPARAM, ::WPARAM>);
static_assert(kSameSize<win::LPARAM, ::LPARAM>);
static_assert(kSameSize<win::LRESULT, ::LRESULT>);
static_assert(kSameSize<win::DWORD, ::DWORD>);
static_assert(kSameSize<win::ULONG_PTR, ::ULONG_PTR>);

// The key codes the record gives a meaning of its own.
static_assert(stickvane::vk::kLeftButton == VK_LBUTTON);
static_assert(stickvane::vk::kRightButton == VK_RBUTTON);
static_assert(stickvane::vk::kMiddleButton == VK_MBUTTON);
static_assert(stickvane::vk::kShift == VK_SHIFT);
static_assert(stickvane::vk::kControl == VK_CONTROL);
static_assert(stickvane::vk::kAlt == VK_MENU);
static_assert(stickvane::vk::kLeftShift == VK_LSHIFT);
static_assert(stickvane::vk::kRightShift == VK_RSHIFT);
static_assert(stickvane::vk::kLeftControl == VK_LCONTROL);
static_assert(stickvane::vk::kRightControl == VK_RCONTROL);
static_assert(stickvane::vk::kLeftAlt == VK_LMENU);
static_assert(stickvane::vk::kRightAlt == VK_RMENU);

}  // namespace
