// Dots per inch: the layer lays windows out in pixels of a 96-DPI display, and each form's
// window turns them into its monitor's pixels, so the window keeps its proportions on a scaled
// display.
#include <windows.h>

#include "ui/win32/win32_parts.h"

namespace stickvane::ui::win32 {

namespace {

using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
using AdjustForDpiProc = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// Windows 10's per-monitor calls, looked up so the program still starts where they are
// missing; then the system DPI stands for every monitor.
template <typename Proc>
Proc User32Export(const char* name) {
  HMODULE user32 = GetModuleHandleA("user32.dll");
  return user32 != nullptr
             ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
             : nullptr;
}

}  // namespace

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

int WindowDpi(HWND window) {
  static const auto getDpiForWindow = User32Export<GetDpiForWindowProc>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

RECT ScaledRect(const Rect& bounds, int dpi) {
  // Edges, not sizes, are scaled: controls that touch at 96 DPI still touch.
  return {Scaled(bounds.left, dpi), Scaled(bounds.top, dpi),
          Scaled(bounds.left + bounds.width, dpi), Scaled(bounds.top + bounds.height, dpi)};
}

void AdjustFrameForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  static const auto adjust = User32Export<AdjustForDpiProc>("AdjustWindowRectExForDpi");
  if (adjust != nullptr && adjust(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) return;
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

}  // namespace stickvane::ui::win32
