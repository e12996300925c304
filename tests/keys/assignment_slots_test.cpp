#include "keys/assignment_slots.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
  struct Chord {
    int tag;
    std::string_view define, clear;
  };
  const Chord chords[] = {{211, "sbnDefineJoyIgnore11", "SpeedButton2"},
                          {212, "sbnDefineJoyIgnore12", "SpeedButton4"},
                          {221, "sbnDefineJoyIgnore21", "SpeedButton10"},
                          {222, "sbnDefineJoyIgnore22", "SpeedButton12"}};
  for (int i = 0; i < 4; ++i) {
    const AssignmentSlot& slot = kAssignmentSlots[44 + i];
    EXPECT_EQ(slot.row, kRowDisable);
    EXPECT_EQ(slot.tag, chords[i].tag);
    EXPECT_EQ(slot.defineButton, chords[i].define);
    EXPECT_EQ(slot.clearButton, chords[i].clear);
  }
}

TEST(AssignmentSlotsTest, UnknownTagsFindNoSlot) {
  for (int tag : {-1, 4, 9, 74, 99, 104, 124, 200, 210, 213, 220, 223, 1000}) {
    EXPECT_FALSE(FindSlotCellByTag(tag).has_value()) << tag;
  }
}

TEST(AssignmentSlotsTest, GroupsCoverTheSlotsInOrder) {
  int nextCell = 0;
  for (const AssignmentGroup& group : kAssignmentGroups) {
    EXPECT_EQ(group.firstCell, nextCell) << group.name;
    nextCell += group.slotCount;
  }
  EXPECT_EQ(nextCell, kAssignmentSlotCount);

  for (int b = 0; b < 8; ++b) {
    const AssignmentGroup& group = kAssignmentGroups[b];
    const std::string number = std::to_string(b + 1);
    EXPECT_EQ(group.name, "grpJoyButton" + number);
    EXPECT_EQ(group.caption, "Joystick Button " + number + " is emulated by any of...");
    EXPECT_EQ(group.page, "tabButtons");
  }
  for (int g = 8; g < kAssignmentGroupCount; ++g) {
    EXPECT_EQ(kAssignmentGroups[g].page, "tabCentering");
  }
  EXPECT_EQ(kAssignmentGroups[8].name, "grpMouseCentreX");
  EXPECT_EQ(kAssignmentGroups[8].caption,
            "Set mouse position to screen width centre by hitting ANY of defined buttons...");
  EXPECT_EQ(kAssignmentGroups[9].name, "grpMouseCentreY");
  EXPECT_EQ(kAssignmentGroups[9].caption,
            "Set mouse position to screen height centre by hitting ANY of defined buttons...");
  EXPECT_EQ(kAssignmentGroups[10].name, "grpMouseCentreW");
  EXPECT_EQ(kAssignmentGroups[10].caption,
            "Set mouse wheel to centre of rolling interval by hitting ANY of defined buttons...");
  EXPECT_EQ(kAssignmentGroups[11].name, "grpMouseJoyDisable1");
  EXPECT_EQ(kAssignmentGroups[11].caption,
            "Disable joystick movements by holding BOTH buttons down...");
  EXPECT_EQ(kAssignmentGroups[12].name, "grpMouseJoyDisable2");
  EXPECT_EQ(kAssignmentGroups[12].caption,
            "Disable joystick movements by holding BOTH buttons down (variant \"B\")...");
}

}  // namespace
}  // namespace stickvane
