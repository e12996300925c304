#pragma once
// The few options the platform takes from the command line (on Linux, which input source reads
// the mouse and the keyboard).
namespace stickvane::platform {

// Takes the options. False, after saying why on the standard error, for an argument that is not
// an option of this platform.
bool ApplyCommandLine(int argc, char* argv[]);

}  // namespace stickvane::platform
