#pragma once

namespace stickvane::test {

// Writes what the test build's main window shows to the file named by STICKVANE_E2E_WINDOW,
// when that is set; replaced in one step, so a reader never sees half of it.
void WriteWindowState();

}  // namespace stickvane::test
