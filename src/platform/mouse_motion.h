#pragma once
// The mouse's own motion, in the device's counts before the desktop's pointer acceleration, for
// the stick modes that follow the mouse rather than the pointer (a game that takes the pointer
// keeps its position still). Collected only while such a mode is chosen.
//
// Implemented once in each backend folder, in a file named after this header; the build links
// one backend: platform/linux or platform/win32 for the program, platform/fake for the tests
// that run the whole program.
//   linux/mouse_motion.cpp  XInput 2's raw motion of relative devices (x11_input_source.cpp), or
//                           the kernel devices' REL_X and REL_Y (kernel_input_source.cpp)
//   win32/mouse_motion.cpp  Raw Input: WM_INPUT on a message-only window of the program's own
//   fake/mouse_motion.cpp   what a test moves
namespace stickvane::platform {

struct MotionCounts {
  double dx = 0.0;
  double dy = 0.0;
};

// Starts or stops collecting. Stopping drops what was collected.
void CollectMouseMotion(bool on);

// The motion since the last call (or since collecting started); nothing while not collecting.
MotionCounts TakeMouseMotion();

}  // namespace stickvane::platform
