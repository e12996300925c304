#pragma once
// The few parts of vJoy's feeder interface (vJoyInterface.dll) that Stickvane uses, declared
// from the interface's published description: the functions are taken by name at run time.
#include <windows.h>

#include <cstddef>

namespace stickvane::platform::vjoy {

// A device's state as GetVJDStatus reports it.
enum Status : int { kOwn = 0, kFree = 1, kBusy = 2, kMissing = 3, kUnknown = 4 };

// HID usages of the axes, as the interface names them.
inline constexpr UINT kAxisX = 0x30;
inline constexpr UINT kAxisY = 0x31;
inline constexpr UINT kAxisZ = 0x32;
inline constexpr UINT kAxisRz = 0x35;

inline constexpr UINT kFirstDevice = 1;
inline constexpr UINT kLastDevice = 16;

// The position record UpdateVJD takes. Its first fields, up to the buttons, stand at the same
// places in every version of the interface; later versions add fields at the end, so the record
// is as long as the longest and the rest stays zero.
struct Position {
  BYTE bDevice;  // the device's number, 1..16
  LONG wThrottle;
  LONG wRudder;
  LONG wAileron;
  LONG wAxisX;
  LONG wAxisY;
  LONG wAxisZ;
  LONG wAxisXRot;
  LONG wAxisYRot;
  LONG wAxisZRot;
  LONG wSlider;
  LONG wDial;
  LONG wWheel;
  LONG laterAxes[6];
  LONG lButtons;  // buttons 1..32, one bit each
  DWORD bHats[4];
  LONG lButtonsEx[3];
  LONG evenLater[4];
};
static_assert(offsetof(Position, wAxisX) == 16);
static_assert(offsetof(Position, wAxisZRot) == 36);
static_assert(offsetof(Position, lButtons) == 76);
static_assert(sizeof(Position) == 124);

using EnabledFunction = BOOL (*)();
using StatusFunction = Status (*)(UINT device);
using AcquireFunction = BOOL (*)(UINT device);
using RelinquishFunction = void (*)(UINT device);
using UpdateFunction = BOOL (*)(UINT device, void* position);
using ButtonCountFunction = int (*)(UINT device);
using AxisExistsFunction = BOOL (*)(UINT device, UINT axis);
using AxisLimitFunction = BOOL (*)(UINT device, UINT axis, LONG* limit);

}  // namespace stickvane::platform::vjoy
