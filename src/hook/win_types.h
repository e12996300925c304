#pragma once
// Layout-compatible stand-ins for the few Windows types the hook procedures see. The hook
// library builds on every platform without windows.h; the Windows build checks at compile time
// that these records match the system's own.
#include <cstdint>

namespace stickvane::win {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using DWORD = std::uint32_t;
using ULONG_PTR = std::uintptr_t;

struct POINT {
  std::int32_t x;
  std::int32_t y;
};

struct MSLLHOOKSTRUCT {
  POINT pt;
  DWORD mouseData;
  DWORD flags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

struct KBDLLHOOKSTRUCT {
  DWORD vkCode;
  DWORD scanCode;
  DWORD flags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

// Flags of the records: a key change while Alt is held, a key going up, an injected mouse event.
inline constexpr DWORD LLKHF_ALTDOWN = 0x20;
inline constexpr DWORD LLKHF_UP = 0x80;
inline constexpr DWORD LLMHF_INJECTED = 0x01;

// GetSystemMetrics indexes of the primary screen's size.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;

// One notch of the wheel, in the units of a wheel message's delta.
inline constexpr int WHEEL_DELTA = 120;

// Mouse messages, client and non-client.
inline constexpr unsigned WM_MOUSEMOVE = 0x200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x201;
inline constexpr unsigned WM_LBUTTONUP = 0x202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x204;
inline constexpr unsigned WM_RBUTTONUP = 0x205;
inline constexpr unsigned WM_RBUTTONDBLCLK = 0x206;
inline constexpr unsigned WM_MBUTTONDOWN = 0x207;
inline constexpr unsigned WM_MBUTTONUP = 0x208;
inline constexpr unsigned WM_MBUTTONDBLCLK = 0x209;
inline constexpr unsigned WM_MOUSEWHEEL = 0x20A;
inline constexpr unsigned WM_XBUTTONDOWN = 0x20B;
inline constexpr unsigned WM_XBUTTONUP = 0x20C;
inline constexpr unsigned WM_MOUSEHWHEEL = 0x20E;
inline constexpr unsigned WM_NCMOUSEMOVE = 0xA0;
inline constexpr unsigned WM_NCLBUTTONDOWN = 0xA1;
inline constexpr unsigned WM_NCLBUTTONUP = 0xA2;
inline constexpr unsigned WM_NCLBUTTONDBLCLK = 0xA3;
inline constexpr unsigned WM_NCRBUTTONDOWN = 0xA4;
inline constexpr unsigned WM_NCRBUTTONUP = 0xA5;
inline constexpr unsigned WM_NCRBUTTONDBLCLK = 0xA6;
inline constexpr unsigned WM_NCMBUTTONDOWN = 0xA7;
inline constexpr unsigned WM_NCMBUTTONUP = 0xA8;

// Keyboard messages.
inline constexpr unsigned WM_KEYDOWN = 0x100;
inline constexpr unsigned WM_KEYUP = 0x101;
inline constexpr unsigned WM_SYSKEYDOWN = 0x104;
inline constexpr unsigned WM_SYSKEYUP = 0x105;

// Low-level hook kinds, for SetWindowsHookEx.
inline constexpr int WH_KEYBOARD_LL = 13;
inline constexpr int WH_MOUSE_LL = 14;

}  // namespace stickvane::win
