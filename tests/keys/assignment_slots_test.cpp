#include "keys/assignment_slots.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "emulation/mapping_tables.h"

namespace stickvane {
namespace {

TEST(AssignmentSlotsTest, SlotsFollowKeyBindingsCellOrder) {
  std::set<int> tags;
  std::set<std::string_view> names;
  for (int cell = 0; cell < kAssignmentSlotCount; ++cell) {
    const AssignmentSlot& slot = kAssignmentSlots[cell];
    SCOPED_TRACE(std::string{slot.defineButton});
    EXPECT_EQ(slot.row * kSlotsPerRow + slot.slot, cell);
    EXPECT_TRUE(tags.insert(slot.tag).second);
    EXPECT_TRUE(names.insert(slot.defineButton).second);
    EXPECT_TRUE(names.insert(slot.clearButton).second);
    EXPECT_EQ(FindSlotCellByTag(slot.tag), cell);
  }
  EXPECT_EQ(tags.size(), 48u);
}

TEST(AssignmentSlotsTest, NamesAndTagsFollowTheirScheme) {
  // Joystick buttons: tag 10 * row + slot, names ending in the same two digits.
  for (int cell = 0; cell < 32; ++cell) {
    const AssignmentSlot& slot = kAssignmentSlots[cell];
    const std::string digits = std::to_string(slot.row) + std::to_string(slot.slot);
    EXPECT_EQ(slot.tag, slot.row * 10 + slot.slot);
    EXPECT_EQ(slot.defineButton, "sbnDefineJoyB" + digits);
    EXPECT_EQ(slot.clearButton, "sbnUndefineJoyB" + digits);
  }
  // Centring rows: tag 100 + 10 * (row - 8) + slot, names numbered 1..4.
  const char* axes = "XYW";
  for (int cell = 32; cell < 44; ++cell) {
    const AssignmentSlot& slot = kAssignmentSlots[cell];
    const std::string suffix = std::string{"Mouse"} + axes[slot.row - kRowCentreX] + "Centre" +
                               std::to_string(slot.slot + 1);
    EXPECT_EQ(slot.tag, 100 + 10 * (slot.row - kRowCentreX) + slot.slot);
    EXPECT_EQ(slot.defineButton, "sbnDefine" + suffix);
    EXPECT_EQ(slot.clearButton, "sbnUndefine" + suffix);
  }
  // The two chords share the last row; their tags are irregular (see the next test).
  for (int cell = 44; cell < kAssignmentSlotCount; ++cell) {
    EXPECT_EQ(kAssignmentSlots[cell].row, kRowDisable);
  }
}

TEST(AssignmentSlotsTest, TagsFindTheirKeyBindingsCell) {
  // Cells counted by hand: four a row, the joystick buttons' rows first, then centring X, Y,
  // wheel, then the two chords of two keys each.
  const std::pair<int, int> tagCells[] = {
      {0, 0},    {3, 3},    {10, 4},   {73, 31},  {100, 32}, {103, 35},
      {110, 36}, {123, 43}, {211, 44}, {212, 45}, {221, 46}, {222, 47},
  };
  for (const auto& [tag, cell] : tagCells) EXPECT_EQ(FindSlotCellByTag(tag), cell) << tag;
}

TEST(AssignmentSlotsTest, UnknownTagsFindNoSlot) {
  for (int tag : {-1, 4, 9, 74, 99, 104, 124, 200, 210, 213, 220, 223, 1000}) {
    EXPECT_FALSE(FindSlotCellByTag(tag).has_value()) << tag;
  }
}

}  // namespace
}  // namespace stickvane
