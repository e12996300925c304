#pragma once
// The compiled mapping: how strongly each mouse source moves each joystick axis under each
// condition, and which key codes act on the buttons, the re-centring and the disable chords.
#include <array>
#include <cstdint>

namespace stickvane {

inline constexpr int kAxisCount = 4;        // roll, pitch, throttle, yaw
inline constexpr int kSourceCount = 3;      // mouse X, mouse Y, wheel
inline constexpr int kConditionCount = 25;  // "always" and twelve free/pressed pairs
inline constexpr int kBindingRowCount = 12;
inline constexpr int kSlotsPerRow = 4;
inline constexpr int kBindingCellCount = kBindingRowCount * kSlotsPerRow;
inline constexpr int kJoystickButtonCount = 8;

// Rows of KeyBindings after the eight joystick buttons.
inline constexpr int kRowCentreX = 8;
inline constexpr int kRowCentreY = 9;
inline constexpr int kRowCentreWheel = 10;
inline constexpr int kRowDisable = 11;  // slots 0 and 1: first chord; slots 2 and 3: second

// Indexed [axis][source][condition].
using AxisWeights =
    std::array<std::array<std::array<double, kConditionCount>, kSourceCount>, kAxisCount>;
// Indexed [row][slot]; 0 is an unbound slot.
using KeyBindings = std::array<std::array<std::int32_t, kSlotsPerRow>, kBindingRowCount>;

struct MappingTables {
  AxisWeights weights{};
  KeyBindings bindings{};
};

}  // namespace stickvane
