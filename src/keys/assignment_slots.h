#pragma once
// The 48 assignment slots: a define button holding a key code and a clear button, told apart by
// their shared tag, each filling one KeyBindings cell.
#include <array>
#include <optional>
#include <string_view>

namespace stickvane {

struct AssignmentSlot {
  int tag;
  std::string_view defineButton;
  std::string_view clearButton;
  int row;   // KeyBindings row
  int slot;  // KeyBindings slot; the cell is row * 4 + slot
};

inline constexpr int kAssignmentSlotCount = 48;

// In KeyBindings cell order, which is also the order of the key codes in a configuration file.
extern const std::array<AssignmentSlot, kAssignmentSlotCount> kAssignmentSlots;

// The KeyBindings cell of the slot with this tag; none for a tag no slot carries.
std::optional<int> FindSlotCellByTag(int tag);

}  // namespace stickvane
