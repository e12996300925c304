#include "keys/assignment_slots.h"

namespace stickvane {

// Written out rather than generated so that every name can be found by searching for it.
const std::array<AssignmentSlot, kAssignmentSlotCount> kAssignmentSlots{{
    {0, "sbnDefineJoyB00", "sbnUndefineJoyB00", 0, 0},
    {1, "sbnDefineJoyB01", "sbnUndefineJoyB01", 0, 1},
    {2, "sbnDefineJoyB02", "sbnUndefineJoyB02", 0, 2},
    {3, "sbnDefineJoyB03", "sbnUndefineJoyB03", 0, 3},
    {10, "sbnDefineJoyB10", "sbnUndefineJoyB10", 1, 0},
    {11, "sbnDefineJoyB11", "sbnUndefineJoyB11", 1, 1},
    {12, "sbnDefineJoyB12", "sbnUndefineJoyB12", 1, 2},
    {13, "sbnDefineJoyB13", "sbnUndefineJoyB13", 1, 3},
    {20, "sbnDefineJoyB20", "sbnUndefineJoyB20", 2, 0},
    {21, "sbnDefineJoyB21", "sbnUndefineJoyB21", 2, 1},
    {22, "sbnDefineJoyB22", "sbnUndefineJoyB22", 2, 2},
    {23, "sbnDefineJoyB23", "sbnUndefineJoyB23", 2, 3},
    {30, "sbnDefineJoyB30", "sbnUndefineJoyB30", 3, 0},
    {31, "sbnDefineJoyB31", "sbnUndefineJoyB31", 3, 1},
    {32, "sbnDefineJoyB32", "sbnUndefineJoyB32", 3, 2},
    {33, "sbnDefineJoyB33", "sbnUndefineJoyB33", 3, 3},
    {40, "sbnDefineJoyB40", "sbnUndefineJoyB40", 4, 0},
    {41, "sbnDefineJoyB41", "sbnUndefineJoyB41", 4, 1},
    {42, "sbnDefineJoyB42", "sbnUndefineJoyB42", 4, 2},
    {43, "sbnDefineJoyB43", "sbnUndefineJoyB43", 4, 3},
    {50, "sbnDefineJoyB50", "sbnUndefineJoyB50", 5, 0},
    {51, "sbnDefineJoyB51", "sbnUndefineJoyB51", 5, 1},
    {52, "sbnDefineJoyB52", "sbnUndefineJoyB52", 5, 2},
    {53, "sbnDefineJoyB53", "sbnUndefineJoyB53", 5, 3},
    {60, "sbnDefineJoyB60", "sbnUndefineJoyB60", 6, 0},
    {61, "sbnDefineJoyB61", "sbnUndefineJoyB61", 6, 1},
    {62, "sbnDefineJoyB62", "sbnUndefineJoyB62", 6, 2},
    {63, "sbnDefineJoyB63", "sbnUndefineJoyB63", 6, 3},
    {70, "sbnDefineJoyB70", "sbnUndefineJoyB70", 7, 0},
    {71, "sbnDefineJoyB71", "sbnUndefineJoyB71", 7, 1},
    {72, "sbnDefineJoyB72", "sbnUndefineJoyB72", 7, 2},
    {73, "sbnDefineJoyB73", "sbnUndefineJoyB73", 7, 3},
    {100, "sbnDefineMouseXCentre1", "sbnUndefineMouseXCentre1", 8, 0},
    {101, "sbnDefineMouseXCentre2", "sbnUndefineMouseXCentre2", 8, 1},
    {102, "sbnDefineMouseXCentre3", "sbnUndefineMouseXCentre3", 8, 2},
    {103, "sbnDefineMouseXCentre4", "sbnUndefineMouseXCentre4", 8, 3},
    {110, "sbnDefineMouseYCentre1", "sbnUndefineMouseYCentre1", 9, 0},
    {111, "sbnDefineMouseYCentre2", "sbnUndefineMouseYCentre2", 9, 1},
    {112, "sbnDefineMouseYCentre3", "sbnUndefineMouseYCentre3", 9, 2},
    {113, "sbnDefineMouseYCentre4", "sbnUndefineMouseYCentre4", 9, 3},
    {120, "sbnDefineMouseWCentre1", "sbnUndefineMouseWCentre1", 10, 0},
    {121, "sbnDefineMouseWCentre2", "sbnUndefineMouseWCentre2", 10, 1},
    {122, "sbnDefineMouseWCentre3", "sbnUndefineMouseWCentre3", 10, 2},
    {123, "sbnDefineMouseWCentre4", "sbnUndefineMouseWCentre4", 10, 3},
    // The chords' clear buttons kept the designer's default names.
    {211, "sbnDefineJoyIgnore11", "SpeedButton2", 11, 0},
    {212, "sbnDefineJoyIgnore12", "SpeedButton4", 11, 1},
    {221, "sbnDefineJoyIgnore21", "SpeedButton10", 11, 2},
    {222, "sbnDefineJoyIgnore22", "SpeedButton12", 11, 3},
}};

std::optional<int> FindSlotCellByTag(int tag) {
  for (int cell = 0; cell < kAssignmentSlotCount; ++cell) {
    if (kAssignmentSlots[cell].tag == tag) return cell;
  }
  return std::nullopt;
}

}  // namespace stickvane
