// Registration, fonts, colours and regional settings of the Win32 backend.
#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/backend.h"
#include "ui/form.h"
#include "ui/win32/win32_parts.h"

namespace stickvane::ui {

namespace win32 {

namespace {

bool gInitialised = false;

void RegisterOwnClass(const char* name, HBRUSH background, UINT style = 0) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = Instance();
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
}

}  // namespace

HINSTANCE Instance() {
  return GetModuleHandleA(nullptr);
}

void EnsureInitialised() {
  if (gInitialised) return;
  gInitialised = true;
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES;
  InitCommonControlsEx(&controls);
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  RegisterOwnClass(kFormClass, face);
  RegisterOwnClass(kPageClass, face);
  // Panels, shapes and grids paint their whole area themselves.
  RegisterOwnClass(kPanelClass, nullptr, CS_HREDRAW | CS_VREDRAW);
  RegisterOwnClass(kShapeClass, nullptr, CS_HREDRAW | CS_VREDRAW);
  RegisterOwnClass(kPlotClass, nullptr, CS_HREDRAW | CS_VREDRAW);
  RegisterOwnClass(kGridClass, nullptr);
}

Form* FormOf(const Control& control) {
  const Control* root = &control;
  while (root->Parent() != nullptr) root = root->Parent();
  return dynamic_cast<Form*>(const_cast<Control*>(root));
}

HFONT FontFor(const Font& font, int dpi) {
  static std::map<std::tuple<std::string, int, int>, HFONT> fonts;
  auto& handle = fonts[{font.name, font.size, dpi}];
  if (handle == nullptr) {
    const int height = -MulDiv(font.size, dpi, 72);
    handle = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
  }
  return handle;
}

HFONT FontOf(const Control& control) {
  const Form* form = FormOf(control);
  return FontFor(form != nullptr ? form->Font() : Font{}, DpiOf(control));
}

COLORREF ColorRefOf(Color color) {
  switch (color) {
    case Color::BtnFace:
      return GetSysColor(COLOR_BTNFACE);
    case Color::Window:
      return GetSysColor(COLOR_WINDOW);
    case Color::Highlight:
      return GetSysColor(COLOR_HIGHLIGHT);
    case Color::Black:
      return RGB(0, 0, 0);
    case Color::White:
      return RGB(255, 255, 255);
  }
  return RGB(0, 0, 0);
}

HBRUSH BrushOf(Color color) {
  switch (color) {
    case Color::BtnFace:
      return GetSysColorBrush(COLOR_BTNFACE);
    case Color::Window:
      return GetSysColorBrush(COLOR_WINDOW);
    case Color::Highlight:
      return GetSysColorBrush(COLOR_HIGHLIGHT);
    case Color::Black:
      return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    case Color::White:
      return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  }
  return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

}  // namespace win32

namespace backend {

void Initialise() {
  win32::EnsureInitialised();
}

void Shutdown() {
  win32::DestroyTimerWindow();
}

char DecimalSeparator() {
  char separator[8] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) < 2) {
    return '.';
  }
  return separator[0];
}

}  // namespace backend
}  // namespace stickvane::ui
