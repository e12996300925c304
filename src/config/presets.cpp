#include "config/presets.h"

#include "hook/input_status.h"

namespace stickvane {
namespace {

// Condition and action items of the default mapping rows.
constexpr std::int32_t kAlways = 1;
constexpr std::int32_t kLeftButtonFree = 2;
constexpr std::int32_t kLeftButtonPressed = 3;
constexpr std::int32_t kRollLeft = 1;
constexpr std::int32_t kRollRight = 2;
constexpr std::int32_t kPitchDown = 3;
constexpr std::int32_t kThrottleUp = 5;
constexpr std::int32_t kYawLeft = 7;

constexpr int Cell(int row, int slot) {
  return row * kSlotsPerRow + slot;
}

}  // namespace

Settings ZeroPreset() {
  return Settings{};
}

Settings DefaultPreset() {
  Settings settings = ZeroPreset();
  settings.Row(MappingPage::Left, 0) = {kAlways, kYawLeft, 100};
  settings.Row(MappingPage::Left, 1) = {kLeftButtonFree, kRollLeft, 100};
  settings.Row(MappingPage::Left, 2) = {kLeftButtonPressed, kRollRight, 25};
  settings.Row(MappingPage::Forw, 0) = {kAlways, kPitchDown, 100};
  settings.Row(MappingPage::Wheel, 0) = {kAlways, kThrottleUp, 100};

  settings.keyCodes[Cell(0, 0)] = vk::kMiddleButton;
  for (int row : {kRowCentreX, kRowCentreY}) {
    settings.keyCodes[Cell(row, 0)] = vk::kLeftAlt;
    settings.keyCodes[Cell(row, 1)] = vk::kRightAlt;
  }
  settings.keyCodes[Cell(kRowDisable, 0)] = vk::kLeftControl;
  settings.keyCodes[Cell(kRowDisable, 1)] = vk::kLeftShift;
  settings.keyCodes[Cell(kRowDisable, 2)] = vk::kRightControl;
  settings.keyCodes[Cell(kRowDisable, 3)] = vk::kRightShift;
  return settings;
}

}  // namespace stickvane
