#include "app/window_texts.h"

namespace stickvane {

const std::array<std::string_view, kConditionItemCount> kConditionItems = {
    "",
    "always",
    "and mouse Left Button free",
    "and mouse Left Button pressed",
    "and mouse Right Button free",
    "and mouse Right Button pressed",
    "and mouse Middle Button free",
    "and mouse Middle Button pressed",
    "and all Control keys free",
    "and any Control key pressed",
    "and left Control key free",
    "and left Control key pressed",
    "and right Control key free",
    "and right Control key pressed",
    "and all Alt keys free",
    "and any Alt key pressed",
    "and left Alt key free",
    "and left Alt key pressed",
    "and right Alt key free",
    "and right Alt key pressed",
    "and all Shift keys free",
    "and any Shift key pressed",
    "and left Shift key free",
    "and left Shift key pressed",
    "and right Shift key free",
    "and right Shift key pressed",
};

const std::array<std::string_view, kActionItemCount> kActionItems = {
    "",
    "Joystick axis 0 decreases (roll left)",
    "Joystick axis 0 increases (roll right)",
    "Joystick axis 1 decreases (pitch down)",
    "Joystick axis 1 increases (pitch up)",
    "Joystick axis 2 increases (throttle up)",
    "Joystick axis 2 decreases (throttle down)",
    "Joystick axis 3 decreases (yaw left)",
    "Joystick axis 3 increases (yaw right)",
};

const std::array<AssignmentGroup, kAssignmentGroupCount> kAssignmentGroups{{
    {"grpJoyButton1", "Joystick Button 1 is emulated by any of...", "tabButtons", 0, 4},
    {"grpJoyButton2", "Joystick Button 2 is emulated by any of...", "tabButtons", 4, 4},
    {"grpJoyButton3", "Joystick Button 3 is emulated by any of...", "tabButtons", 8, 4},
    {"grpJoyButton4", "Joystick Button 4 is emulated by any of...", "tabButtons", 12, 4},
    {"grpJoyButton5", "Joystick Button 5 is emulated by any of...", "tabButtons", 16, 4},
    {"grpJoyButton6", "Joystick Button 6 is emulated by any of...", "tabButtons", 20, 4},
    {"grpJoyButton7", "Joystick Button 7 is emulated by any of...", "tabButtons", 24, 4},
    {"grpJoyButton8", "Joystick Button 8 is emulated by any of...", "tabButtons", 28, 4},
    {"grpMouseCentreX",
     "Set mouse position to screen width centre by hitting ANY of defined buttons...",
     "tabCentering", 32, 4},
    {"grpMouseCentreY",
     "Set mouse position to screen height centre by hitting ANY of defined buttons...",
     "tabCentering", 36, 4},
    {"grpMouseCentreW",
     "Set mouse wheel to centre of rolling interval by hitting ANY of defined buttons...",
     "tabCentering", 40, 4},
    {"grpMouseJoyDisable1", "Disable joystick movements by holding BOTH buttons down...",
     "tabCentering", 44, 2},
    {"grpMouseJoyDisable2",
     "Disable joystick movements by holding BOTH buttons down (variant \"B\")...", "tabCentering",
     46, 2},
}};

const std::array<std::string_view, 19> kMouseTestLabels = {
    "Mouse Col",    "Mouse Row",     "Mouse Wheel",  "Mouse X",       "Mouse Y",
    "Mouse W",      "Left Button",   "Right Button", "Middle Button", "Control",
    "Left Control", "Right Control", "Alt",          "Left Alt",      "Right Alt",
    "Shift",        "Left Shift",    "Right Shift",  "Last Key Code",
};

const std::array<std::string_view, 12> kJoyTestLabels = {
    "Joy Roll",     "Joy Pitch",    "Joy Throttle", "Joy Yaw",      "Joy Button 1", "Joy Button 2",
    "Joy Button 3", "Joy Button 4", "Joy Button 5", "Joy Button 6", "Joy Button 7", "Joy Button 8",
};

namespace {

constexpr std::string_view kSimultaneousActions =
    "You can configure up to 8 simultaneous joystick actions, and define which of them will "
    "occur with mouse buttons and register keys hold pressed or untouched.";
constexpr std::string_view kAlwaysCondition =
    "\"Always\" condition will be in effect regardless of mouse buttons and register keys state.";

}  // namespace

std::vector<std::string_view> HorisontalHelp() {
  return {
      "NOTE: When mouse moves to right, given joystick actions are mirrored. Therefore defining "
      "only leftward direction is enough to describing entire horisontal movements of mouse.",
      kSimultaneousActions,
      kAlwaysCondition,
      "WARNING! Pay attention to avoiding defining controverse or same effects, such as Roll "
      "left and Roll right (or Roll left and Roll Left) at the same time. The program won't "
      "check for such conflicts and just apply all effects you defined.",
  };
}

std::vector<std::string_view> VerticalHelp() {
  return {
      "NOTE: When mouse moves backward, given joystick actions are flipped. Therefore defining "
      "only forward direction is enough to describing entire vertical movements of mouse.",
      kSimultaneousActions,
      kAlwaysCondition,
      "WARNING! Pay attention to avoiding defining controverse or same effects, such as Pitch "
      "Down and Pitch Up (or Pitch Down and Pitch Down) at the same time. The program won't "
      "check for such conflicts and just apply all effects you defined.",
  };
}

std::vector<std::string_view> WheelHelp() {
  return {
      "NOTE: When mouse wheel rolled backward, given joystick actions are flipped. Therefore "
      "defining only forward direction is enough to describing entire rolling of mouse wheel.",
      kSimultaneousActions,
      kAlwaysCondition,
      "WARNING! Pay attention to avoiding defining controverse or same effects, such as "
      "Throttle Up and Pitch Up (or Throttle Up and Throttle Up) at the same time. The program "
      "won't check for such conflicts and just apply all effects you defined.",
  };
}

std::vector<std::string_view> CenteringHelp() {
  return {
      "NOTE: For centering any of defined keys are enough. E.g. if you defined Left Alt and "
      "Right Alt, you can hit single Left Alt or single Right Alt for centering.",
      "NOTE: For disabling joystick movements, all of defined keys must be hold down. E.g. if "
      "you defined Left Control and Left Shift, you must press and hold both Left Control and "
      "Left Shift at the same time. On the other hand, if you defined only Left Control, it is "
      "enough to hold only Left Control.",
  };
}

}  // namespace stickvane
