#pragma once

namespace stickvane::ui::qt {

// Throws, saying so, when Qt would start on X11 and no display can be opened: Qt itself would
// abort the process.
void CheckDisplay();

}  // namespace stickvane::ui::qt
