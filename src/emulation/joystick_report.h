#pragma once
// The record the virtual joystick takes: a wire format, packed, little-endian, 54 bytes.
#include <cstddef>
#include <cstdint>

namespace stickvane {

inline constexpr std::uint32_t kReportSignature = 0x53544143;  // "CATS"
inline constexpr int kReportAnalogCount = 8;
inline constexpr int kReportDigitalCount = 16;

// The range of an axis value in a report: the lowest, the centre and the highest, and the half
// range on either side of the centre.
inline constexpr std::int32_t kAxisLowest = 1;
inline constexpr std::int32_t kAxisCentre = 16384;
inline constexpr std::int32_t kAxisHighest = 32767;
inline constexpr std::int32_t kAxisHalfRange = kAxisCentre - kAxisLowest;
static_assert(kAxisHighest - kAxisCentre == kAxisHalfRange);

#pragma pack(push, 1)
struct JoystickReport {
  std::uint32_t Signature;
  std::uint8_t NumAnalog;
  std::int32_t Analog[kReportAnalogCount];
  std::uint8_t NumDigital;
  std::uint8_t Digital[kReportDigitalCount];
};
#pragma pack(pop)

static_assert(sizeof(JoystickReport) == 54);
static_assert(offsetof(JoystickReport, Signature) == 0);
static_assert(offsetof(JoystickReport, NumAnalog) == 4);
static_assert(offsetof(JoystickReport, Analog) == 5);
static_assert(offsetof(JoystickReport, NumDigital) == 37);
static_assert(offsetof(JoystickReport, Digital) == 38);

// Sets the fixed header fields; the values are left as they are.
void FillReportHeader(JoystickReport& report);

}  // namespace stickvane
