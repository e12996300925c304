// Hints as tool tips: one tool-tip window per form, one tool per control window.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/form.h"
#include "ui/speed_button.h"
#include "ui/win32/win32.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui {

namespace win32 {

namespace {

std::vector<HWND> gToolTips;
HintTimings gTimings;

void ApplyTimings(HWND toolTips) {
  SendMessageA(toolTips, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(gTimings.pauseMs, 0));
  SendMessageA(toolTips, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(gTimings.hidePauseMs, 0));
}

// Without a manifest for common controls 6 the older structure size is the one accepted.
TOOLINFOA ToolFor(HWND window) {
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
  tool.hwnd = GetParent(window);
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  return tool;
}

std::string TipText(const Control& control, const std::string& hint) {
  if (!gTimings.showShortcuts) return hint;
  const auto* button = dynamic_cast<const SpeedButton*>(&control);
  const char letter = button != nullptr ? AcceleratorOf(button->Caption()) : '\0';
  if (letter == '\0') return hint;
  return hint + " (Alt+" + static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) +
         ")";
}

// A tip's text carries the shortcut or not, so a change of that setting writes every tool's text
// again; the windows are gathered first because writing a tool moves it in the list.
void RewriteTools(HWND toolTips) {
  std::vector<HWND> windows;
  const auto count = static_cast<WPARAM>(SendMessageA(toolTips, TTM_GETTOOLCOUNT, 0, 0));
  for (WPARAM i = 0; i < count; ++i) {
    char text[1024] = {};  // the longest text the control hands back
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.lpszText = text;
    if (SendMessageA(toolTips, TTM_ENUMTOOLSA, i, reinterpret_cast<LPARAM>(&tool))) {
      windows.push_back(reinterpret_cast<HWND>(tool.uId));
    }
  }
  for (HWND window : windows) {
    if (const WindowPeer* peer = WindowPeer::FromHandle(window)) {
      SetToolTip(peer->Owner(), window, peer->Owner().Hint());
    }
  }
}

}  // namespace

HWND CreateToolTips(HWND form) {
  HWND toolTips =
      CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, Instance(), nullptr);
  if (toolTips == nullptr) return nullptr;
  ApplyTimings(toolTips);
  gToolTips.push_back(toolTips);
  return toolTips;
}

void DestroyToolTips(HWND toolTips) {
  std::erase(gToolTips, toolTips);
  DestroyWindow(toolTips);
}

void SetToolTip(const Control& control, HWND window, const std::string& hint) {
  const Form* form = FormOf(control);
  HWND toolTips = form != nullptr ? ToolTipsOf(*form) : nullptr;
  if (toolTips == nullptr || window == nullptr) return;
  TOOLINFOA tool = ToolFor(window);
  SendMessageA(toolTips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  if (hint.empty()) return;
  std::string text = TipText(control, hint);
  tool.lpszText = text.data();
  SendMessageA(toolTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void RemoveToolTip(const Control& control, HWND window) {
  SetToolTip(control, window, "");
}

const HintTimings& CurrentHintTimings() {
  return gTimings;
}

}  // namespace win32

namespace backend {

void ApplyHintTimings(const HintTimings& timings) {
  const bool rewrite = timings.showShortcuts != win32::gTimings.showShortcuts;
  win32::gTimings = timings;
  for (HWND toolTips : win32::gToolTips) {
    win32::ApplyTimings(toolTips);
    if (rewrite) win32::RewriteTools(toolTips);
  }
}

}  // namespace backend
}  // namespace stickvane::ui
