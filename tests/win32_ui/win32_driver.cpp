// The shared controls checks against native windows under Wine, with the messages the system
// sends for the user's keys and clicks.
#include "win32_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "ui/backend.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/up_down.h"
#include "ui/win32/win32.h"

namespace stickvane::ui::toolkit_test {

Rect NativeBounds(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  if (HWND parent = GetParent(window);
      parent != nullptr && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) {
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

HFONT FontOf(HWND window) {
  return reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
}

namespace {

using win32::WindowOf;

std::string Text(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

LONG StyleOf(const Control& control) {
  return GetWindowLongA(WindowOf(control), GWL_STYLE);
}

void Pump() {
  backend::ProcessMessages();
}

// A left button pressed and released at a point of the window's client area.
void ClickAt(HWND window, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(window, WM_LBUTTONUP, 0, at);
  Pump();
}

// The virtual key and the character TranslateMessage makes of it ('\0' for none).
std::pair<WPARAM, char> VirtualKeyOf(const Keystroke& stroke) {
  if (const char* c = std::get_if<char>(&stroke)) {
    return {static_cast<WPARAM>(LOBYTE(VkKeyScanA(*c))), *c};
  }
  switch (std::get<Key>(stroke)) {
    case Key::Backspace:
      return {VK_BACK, '\b'};
    case Key::Delete:
      return {VK_DELETE, '\0'};
    case Key::Home:
      return {VK_HOME, '\0'};
    case Key::Right:
      return {VK_RIGHT, '\0'};
    case Key::Up:
      return {VK_UP, '\0'};
    case Key::Down:
      return {VK_DOWN, '\0'};
    case Key::SelectAll:
      return {'A', '\x01'};
  }
  return {0, '\0'};
}

const Form* FormOf(const Control& control) {
  const Control* at = &control;
  while (at->Parent() != nullptr) at = at->Parent();
  return dynamic_cast<const Form*>(at);
}

class Win32Driver : public ToolkitDriver {
 public:
  void Show(Form& form) override {
    form.Show();
    Pump();
  }

  void Close(Form& form) override { SendMessageA(WindowOf(form), WM_CLOSE, 0, 0); }

  Rect NativeBounds(const Control& control) override {
    return toolkit_test::NativeBounds(WindowOf(control));
  }

  bool NativeVisible(const Control& control) override {
    return IsWindowVisible(WindowOf(control)) != FALSE;
  }

  bool NativeExists(const Control& control) override {
    return IsWindow(WindowOf(control)) != FALSE;
  }

  std::string NativeText(const Control& control) override { return Text(WindowOf(control)); }

  std::string LineBreak() override { return "\r\n"; }

  TextSize TextExtent(const Control& control, const std::string& text) override {
    HWND window = WindowOf(control);
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, FontOf(window));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return {size.cx, size.cy};
  }

  WindowFrame Frame(const Form& form) override {
    HWND window = WindowOf(form);
    RECT client;
    GetClientRect(window, &client);
    const LONG style = StyleOf(form);
    return {client.right,
            client.bottom,
            (style & WS_THICKFRAME) != 0,
            (style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) != 0,
            (style & WS_MINIMIZEBOX) != 0,
            (style & WS_MAXIMIZEBOX) != 0,
            Text(window)};
  }

  bool StaysOnTop(const Form& form) override {
    return (GetWindowLongA(WindowOf(form), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }

  MemoLook LookOf(const Control& memo) override {
    const LONG style = StyleOf(memo);
    return {(style & ES_READONLY) != 0, (style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL),
            (style & WS_VSCROLL) != 0, (style & WS_TABSTOP) != 0};
  }

  void Click(const Control& control) override {
    RECT rect;
    GetClientRect(WindowOf(control), &rect);
    ClickAt(WindowOf(control), rect.right / 2, rect.bottom / 2);
  }

  void Type(const Control& control, const std::vector<Keystroke>& keys) override {
    HWND window = WindowOf(control);
    SetFocus(window);
    for (const Keystroke& stroke : keys) {
      const auto [vk, c] = VirtualKeyOf(stroke);
      SendMessageA(window, WM_KEYDOWN, vk, 1);
      if (c != '\0') SendMessageA(window, WM_CHAR, static_cast<WPARAM>(c), 1);
      SendMessageA(window, WM_KEYUP, vk, 1 | (1u << 30) | (1u << 31));
    }
    Pump();
  }

  void PressAlt(const Control& focused, char letter) override {
    // As TranslateMessage makes it from Alt and the key, to whichever window has the focus.
    PostMessageA(WindowOf(focused), WM_SYSCHAR, static_cast<WPARAM>(letter), 1 << 29);
    Pump();
  }

  std::vector<std::string> Items(const ComboBox& comboBox) override {
    HWND box = WindowOf(comboBox);
    std::vector<std::string> items;
    const auto count = SendMessageA(box, CB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
      std::string item(static_cast<std::size_t>(SendMessageA(box, CB_GETLBTEXTLEN, i, 0)), '\0');
      SendMessageA(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
      items.push_back(item);
    }
    return items;
  }

  int SelectedItem(const ComboBox& comboBox) override {
    return static_cast<int>(SendMessageA(WindowOf(comboBox), CB_GETCURSEL, 0, 0));
  }

  std::vector<std::string> TabCaptions(const PageControl& pages) override {
    HWND tabs = WindowOf(pages);
    std::vector<std::string> captions;
    const auto count = SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
      char text[256] = {};
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
      captions.emplace_back(text);
    }
    return captions;
  }

  int SelectedTab(const PageControl& pages) override {
    return static_cast<int>(SendMessageA(WindowOf(pages), TCM_GETCURSEL, 0, 0));
  }

  void ClickTab(const PageControl& pages, int index) override {
    HWND tabs = WindowOf(pages);
    RECT tab{};
    ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                             reinterpret_cast<LPARAM>(&tab)));
    ClickAt(tabs, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  }

  void ClickArrow(const UpDown& upDown, bool up) override {
    HWND arrows = WindowOf(upDown);
    RECT rect;
    GetClientRect(arrows, &rect);
    ClickAt(arrows, rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4);
  }

  std::string ToolTip(const Control& control) override {
    char text[256] = {};
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = GetParent(WindowOf(control));
    tool.uId = reinterpret_cast<UINT_PTR>(WindowOf(control));
    tool.lpszText = text;
    SendMessageA(win32::ToolTipsOf(*FormOf(control)), TTM_GETTEXTA, sizeof text,
                 reinterpret_cast<LPARAM>(&tool));
    return text;
  }

  ToolTipTimings TimingsOf(const Control& control) override {
    HWND tips = win32::ToolTipsOf(*FormOf(control));
    return {static_cast<int>(SendMessageA(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0)),
            static_cast<int>(SendMessageA(tips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0))};
  }
};

}  // namespace

std::unique_ptr<ToolkitDriver> MakeToolkitDriver() {
  return std::make_unique<Win32Driver>();
}

}  // namespace stickvane::ui::toolkit_test
