#pragma once
// Shared between the files of the headless backend.

namespace stickvane::ui::headless {

void ResetMessageLoop();
void ResetModalWindows();
void ResetSystem();

}  // namespace stickvane::ui::headless
