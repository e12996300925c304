#pragma once
// Shared between the files of the Win32 backend.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/types.h"

namespace stickvane::ui {

class Control;
class Form;
struct HintTimings;

namespace win32 {

// Window classes of our own: forms, pages, panels, shapes, grids and the timers' window. Their
// procedure is DefWindowProc; each window's peer subclasses it like any system control.
inline constexpr char kFormClass[] = "StickvaneForm";
inline constexpr char kPageClass[] = "StickvanePage";
inline constexpr char kPanelClass[] = "StickvanePanel";
inline constexpr char kShapeClass[] = "StickvaneShape";
inline constexpr char kPlotClass[] = "StickvanePlot";
inline constexpr char kGridClass[] = "StickvaneGrid";
inline constexpr char kTimerClass[] = "StickvaneTimers";

// Registers the classes and the common controls once; safe to call again.
void EnsureInitialised();
// The timers' hidden window goes with the application; a later one makes it again.
void DestroyTimerWindow();
// Precise timers run on waitable timers that the message loop waits on beside the messages
// (SetTimer keeps only about 15 ms): their handles, and the tick of the one whose handle was
// signalled.
std::vector<HANDLE> PreciseTimerHandles();
void TickPreciseTimer(HANDLE handle);
HINSTANCE Instance();

// The form a control belongs to (the control itself for a form); nullptr outside a form.
Form* FormOf(const Control& control);
// The font of the control's form at the form's DPI, made once per name, size and DPI and kept
// for the whole run.
HFONT FontOf(const Control& control);
HFONT FontFor(const Font& font, int dpi);

// The layer's pixels are those of a 96-DPI display; a form's window scales them by its DPI.
inline constexpr int kDesignDpi = 96;
inline int Scaled(int value, int dpi) {
  return MulDiv(value, dpi, kDesignDpi);
}
// Back from the display's pixels to the layout's.
inline int Unscaled(int value, int dpi) {
  return MulDiv(value, kDesignDpi, dpi);
}
RECT ScaledRect(const Rect& bounds, int dpi);
// The DPI of the control's form window (of the system before the form has one).
int DpiOf(const Control& control);
int WindowDpi(HWND window);
int SystemDpi();
// AdjustWindowRectEx for a window shown at `dpi`.
void AdjustFrameForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

COLORREF ColorRefOf(Color color);
// A brush owned by the backend; never deleted by the caller.
HBRUSH BrushOf(Color color);

// Tool tips: one window per form; the timings apply to all of them.
HWND CreateToolTips(HWND form);
void DestroyToolTips(HWND toolTips);
void SetToolTip(const Control& control, HWND window, const std::string& hint);
void RemoveToolTip(const Control& control, HWND window);
const HintTimings& CurrentHintTimings();

// Alt with a letter typed in a window of ours: the form's accelerators. True when a button
// took it.
bool PressAccelerator(HWND window, WPARAM character);

}  // namespace win32
}  // namespace stickvane::ui
