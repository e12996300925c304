#pragma once
// The record the hook procedures keep up to date and the application reads in place. Its layout
// crosses the library boundary and is fixed byte for byte: packed, little-endian, 308 bytes.
#include <cstddef>
#include <cstdint>

namespace stickvane {

inline constexpr int kKeyCount = 256;

// Key codes the program gives a meaning of its own (Windows virtual-key codes).
namespace vk {
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kLeftShift = 160;
inline constexpr int kRightShift = 161;
inline constexpr int kLeftControl = 162;
inline constexpr int kRightControl = 163;
inline constexpr int kLeftAlt = 164;
inline constexpr int kRightAlt = 165;
}  // namespace vk

#pragma pack(push, 1)
struct InputStatus {
  std::int32_t MouseX;
  std::int32_t MouseY;
  std::int32_t WheelTotal;
  std::uint16_t WheelSteps;
  std::int32_t WheelPos;
  std::int32_t WheelPrevTotal;
  std::uint16_t ScreenWidth;
  std::uint16_t ScreenHeight;
  double NormX;
  double NormY;
  double NormWheel;
  std::int16_t LastKey;
  std::uint8_t Keys[kKeyCount];
};
#pragma pack(pop)

static_assert(sizeof(InputStatus) == 308);
static_assert(offsetof(InputStatus, MouseX) == 0);
static_assert(offsetof(InputStatus, MouseY) == 4);
static_assert(offsetof(InputStatus, WheelTotal) == 8);
static_assert(offsetof(InputStatus, WheelSteps) == 12);
static_assert(offsetof(InputStatus, WheelPos) == 14);
static_assert(offsetof(InputStatus, WheelPrevTotal) == 18);
static_assert(offsetof(InputStatus, ScreenWidth) == 22);
static_assert(offsetof(InputStatus, ScreenHeight) == 24);
static_assert(offsetof(InputStatus, NormX) == 26);
static_assert(offsetof(InputStatus, NormY) == 34);
static_assert(offsetof(InputStatus, NormWheel) == 42);
static_assert(offsetof(InputStatus, LastKey) == 50);
static_assert(offsetof(InputStatus, Keys) == 52);

// A key code counts as down when its entry is non-zero. Codes outside the table never do, so a
// hand-edited binding cannot read past the record.
inline bool IsKeyDown(const InputStatus& status, int code) {
  return code >= 0 && code < kKeyCount && status.Keys[code] != 0;
}

}  // namespace stickvane
