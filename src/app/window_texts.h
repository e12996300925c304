#pragma once
// The fixed texts of the main window: the items of the mapping boxes and the help paragraphs.
#include <array>
#include <string_view>
#include <vector>

#include "config/settings.h"

namespace stickvane {

extern const std::array<std::string_view, kConditionItemCount> kConditionItems;
extern const std::array<std::string_view, kActionItemCount> kActionItems;

// Row labels of the test page's grids.
extern const std::array<std::string_view, 19> kMouseTestLabels;
extern const std::array<std::string_view, 12> kJoyTestLabels;

// The help memos' paragraphs, one memo line each, in order.
std::vector<std::string_view> HorisontalHelp();
std::vector<std::string_view> VerticalHelp();
std::vector<std::string_view> WheelHelp();
std::vector<std::string_view> CenteringHelp();

}  // namespace stickvane
