#pragma once
// The one rule for the windows' plain labels: where they go and the size the layout plans for.
#include <string>

#include "ui/control.h"
#include "ui/label.h"

namespace stickvane {

// Labels fit themselves to their caption on a real display; this is the size the layout plans
// for, at 8 points of the windows' font.
ui::Label& AddLabel(ui::Control& parent, std::string name, int left, int top, std::string caption);

}  // namespace stickvane
