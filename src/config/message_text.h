#pragma once
// Text from a configuration file as the load's messages show it.
#include <string>
#include <string_view>

namespace stickvane {

// The bytes as they stand, but those that are not printable ASCII (and the backslash) as \xHH,
// so a message never shows replacement boxes and never ends early at a NUL (message boxes take
// C strings).
std::string Escaped(std::string_view text);

}  // namespace stickvane
