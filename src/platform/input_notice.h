#pragma once
// What the user must be told about the input once the hooks are installed.
#include <string>

namespace stickvane::platform {

// Why the hooks will not see the mouse, with what to do about it; empty when they will (or
// when the platform cannot tell).
std::string InputNotice();

}  // namespace stickvane::platform
