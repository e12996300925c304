#include "main_window.h"

#include <commctrl.h>

#include <cstring>

#include "wait.h"

namespace stickvane::e2e {

namespace {

constexpr char kPageClass[] = "StickvanePage";
// A program busy in a nested loop still answers sent messages; one that does not is hung.
constexpr UINT kAnswerTimeoutMs = 5000;
constexpr int kComboFieldHeight = 21;

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                           &result)) {
    return -1;
  }
  return static_cast<LRESULT>(result);
}

// Sends a message whose answer the window writes through lParam into a buffer made in the
// window's own process, and copies the answer out.
template <typename Answer>
bool AskRemote(HWND window, UINT message, WPARAM wParam, Answer& answer) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const HANDLE process =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (process == nullptr) return false;
  void* remote = VirtualAllocEx(process, nullptr, sizeof answer, MEM_COMMIT, PAGE_READWRITE);
  bool ok = false;
  if (remote != nullptr) {
    ok = Ask(window, message, wParam, reinterpret_cast<LPARAM>(remote)) > 0 &&
         ReadProcessMemory(process, remote, &answer, sizeof answer, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return ok;
}

std::vector<HWND> Children(HWND parent, const char* className) {
  std::vector<HWND> found;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (_stricmp(ClassOf(child).c_str(), className) == 0) found.push_back(child);
  }
  return found;
}

struct Descendants {
  const char* className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectDescendant(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Descendants*>(parameter);
  if (_stricmp(ClassOf(window).c_str(), search.className) == 0) search.found.push_back(window);
  return TRUE;
}

std::vector<HWND> DescendantsOf(HWND parent, const char* className) {
  Descendants search{className, {}};
  EnumChildWindows(parent, CollectDescendant, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Where the window stands in its parent's client area.
RECT PlaceInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

HWND ButtonWithText(HWND parent, const char* text) {
  for (HWND button : DescendantsOf(parent, "Button")) {
    if (ControlText(button) == text) return button;
  }
  return nullptr;
}

}  // namespace

HWND MainWindow::TabControl() const {
  const auto tabs = DescendantsOf(window_, WC_TABCONTROLA);
  return tabs.size() == 1 ? tabs.front() : nullptr;
}

int MainWindow::ActiveTab() const {
  return static_cast<int>(Ask(TabControl(), TCM_GETCURSEL));
}

HWND MainWindow::VisiblePage() const {
  HWND shown = nullptr;
  for (HWND page : Children(TabControl(), kPageClass)) {
    if (!IsWindowVisible(page)) continue;
    if (shown != nullptr) return nullptr;
    shown = page;
  }
  return shown;
}

bool MainWindow::ClickTab(DesktopInput& input, int index) const {
  const HWND tabs = TabControl();
  if (tabs == nullptr) return false;
  // The control writes the rectangle into its own process's memory: a message of a common
  // control carries no marshalling, so the answer is fetched from there.
  RECT item{};
  if (!AskRemote(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), item)) return false;
  POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(tabs, &centre);
  if (!ClickAt(input, centre.x, centre.y)) return false;
  return WaitUntil([&] { return ActiveTab() == index && VisiblePage() != nullptr; },
                   kEventTimeoutMs);
}

HWND MainWindow::PageWith(const char* caption) const {
  for (HWND page : Children(TabControl(), kPageClass)) {
    if (ButtonWithText(page, caption) != nullptr) return page;
  }
  return nullptr;
}

MappingRow MainWindow::Row(const char* groupCaption, int row) const {
  const HWND group = ButtonWithText(window_, groupCaption);
  if (group == nullptr) return {};
  const int top = 15 + 25 * (row - 1);
  return {DescendantAt(group, "ComboBox", 25, top), DescendantAt(group, "ComboBox", 220, top),
          DescendantAt(group, "Edit", 490, top)};
}

std::vector<HWND> MainWindow::MappingBoxes() const {
  std::vector<HWND> boxes;
  for (const char* caption : kMappingGroups) {
    const HWND group = ButtonWithText(window_, caption);
    if (group == nullptr) continue;
    for (HWND box : DescendantsOf(group, "ComboBox")) boxes.push_back(box);
  }
  return boxes;
}

HWND MainWindow::DefineButton(const char* groupCaption, int left, int top) const {
  const HWND group = ButtonWithText(window_, groupCaption);
  return group != nullptr ? DescendantAt(group, "Button", left, top) : nullptr;
}

HWND MainWindow::BottomButton(const char* caption) const {
  for (HWND button : Children(window_, "Button")) {
    if (ControlText(button) == caption) return button;
  }
  return nullptr;
}

std::string ControlText(HWND control) {
  // WM_GETTEXT rather than GetWindowText, which reads only a caption the system keeps for
  // windows of other processes and so misses an edit's text.
  const LRESULT length = Ask(control, WM_GETTEXTLENGTH);
  if (length < 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied =
      Ask(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

int ComboSelection(HWND box) {
  return static_cast<int>(Ask(box, CB_GETCURSEL));
}

bool ComboDroppedDown(HWND box) {
  return Ask(box, CB_GETDROPPEDSTATE) == TRUE;
}

bool MovePointer(DesktopInput& input, int x, int y) {
  return SetCursorPos(x, y) && input.MoveTo(x, y);
}

bool ClickAt(DesktopInput& input, int x, int y) {
  return MovePointer(input, x, y) && input.Click(x, y);
}

bool OpenList(DesktopInput& input, HWND box) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!ClickCentre(input, box)) return false;
    if (WaitUntil([&] { return ComboDroppedDown(box); }, kEventTimeoutMs / 4)) return true;
  }
  return false;
}

bool ClickListItem(DesktopInput& input, HWND box, int index) {
  // The open list is a top-level window of the box's thread.
  DWORD processId = 0;
  const DWORD thread = GetWindowThreadProcessId(box, &processId);
  HWND list = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM found) {
        if (IsWindowVisible(window) && _stricmp(ClassOf(window).c_str(), "ComboLBox") == 0) {
          *reinterpret_cast<HWND*>(found) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&list));
  RECT item{};
  // A list box message lies in the system's range, which the system carries across
  // processes itself.
  if (list == nullptr || Ask(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                             reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
    return false;
  }
  POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &centre);
  return ClickAt(input, centre.x, centre.y);
}

bool ClickCentre(DesktopInput& input, HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // A combo box's window reaches down over its open list; its field is the top of it.
  const bool combo = _stricmp(ClassOf(window).c_str(), "ComboBox") == 0;
  const LONG y = combo ? rect.top + kComboFieldHeight / 2 : (rect.top + rect.bottom) / 2;
  return ClickAt(input, (rect.left + rect.right) / 2, y);
}

bool TypeKeys(DesktopInput& input, const std::vector<WORD>& keys) {
  for (WORD key : keys) {
    if (!input.PressKey(key) || !input.ReleaseKey(key)) return false;
  }
  return true;
}

bool PressAltWith(DesktopInput& input, WORD letter) {
  return input.PressKey(VK_LMENU) && input.PressKey(letter) && input.ReleaseKey(letter) &&
         input.ReleaseKey(VK_LMENU);
}

HWND DescendantAt(HWND parent, const char* className, int left, int top) {
  for (HWND window : DescendantsOf(parent, className)) {
    const RECT place = PlaceInParent(window);
    if (place.left == left && place.top == top) return window;
  }
  return nullptr;
}

}  // namespace stickvane::e2e
