#pragma once
// Where the input sources leave the mouse's own motion while the program collects it
// (mouse_motion.cpp).
namespace stickvane::platform {

bool CollectingMouseMotion();
void AddMouseMotion(double dx, double dy);

}  // namespace stickvane::platform
