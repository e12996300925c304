#pragma once
// What the Win32 backend offers beyond ui/backend.h, for tests and for code that must reach a
// control's native window.
#include <windows.h>

namespace stickvane::ui {

class Control;

namespace win32 {

// The native window of a control; nullptr before its peer exists. Several controls draw more
// than one window (a page control's pages are windows of their own); this is the outermost.
HWND WindowOf(const Control& control);

// The tool-tip window of a form's controls; nullptr for a form without a peer.
HWND ToolTipsOf(const Control& form);

}  // namespace win32
}  // namespace stickvane::ui
