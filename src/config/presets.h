#pragma once
// The two fixed configurations: everything off, and the small flight-style default.
#include "config/settings.h"

namespace stickvane {

Settings ZeroPreset();
Settings DefaultPreset();

}  // namespace stickvane
