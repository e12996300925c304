#pragma once

namespace stickvane {

// The program from start to end: the application object, the two windows, the message loop.
// Returns the process's exit code.
int RunProgram();

}  // namespace stickvane
