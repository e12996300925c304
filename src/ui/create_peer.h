#pragma once
#include <memory>

#include "ui/control_peer.h"

namespace stickvane::ui {

class Control;

// The native peer the backend makes for the control's kind; nullptr for a kind without one and
// wherever the backend shows nothing.
std::unique_ptr<ControlPeer> CreatePeer(Control& control);

}  // namespace stickvane::ui
