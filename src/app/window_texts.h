#pragma once
// The fixed texts of the main window: the items of the mapping boxes, the assignment groups'
// captions, the test page's row labels and the help paragraphs.
#include <array>
#include <string_view>
#include <vector>

#include "config/settings.h"

namespace stickvane {

extern const std::array<std::string_view, kConditionItemCount> kConditionItems;
extern const std::array<std::string_view, kActionItemCount> kActionItems;

// A group box holding consecutive assignment slots, on one of the two assignment pages.
struct AssignmentGroup {
  std::string_view name;
  std::string_view caption;
  std::string_view page;  // "tabButtons" or "tabCentering"
  int firstCell;
  int slotCount;
};

inline constexpr int kAssignmentGroupCount = 13;

// Top to bottom: the eight joystick-button groups, then centring X, Y, wheel and the two chords.
extern const std::array<AssignmentGroup, kAssignmentGroupCount> kAssignmentGroups;

// Row labels of the test page's grids.
extern const std::array<std::string_view, 19> kMouseTestLabels;
extern const std::array<std::string_view, 12> kJoyTestLabels;

// The help memos' paragraphs, one memo line each, in order.
std::vector<std::string_view> HorisontalHelp();
std::vector<std::string_view> VerticalHelp();
std::vector<std::string_view> WheelHelp();
std::vector<std::string_view> CenteringHelp();

}  // namespace stickvane
