#pragma once
// Stickvane's main window seen from another process, as a user and a screen reader see it: its
// pages are found by the captions they show, its controls by their class and where they stand,
// and their states are read back with the controls' own messages.
#include <windows.h>

#include <string>
#include <vector>

#include "desktop_input.h"

namespace stickvane::e2e {

inline constexpr int kPageCount = 8;
inline constexpr int kAboutPage = 7;

// Captions of the group boxes that identify the mapping pages, in tab order.
inline constexpr const char* kMappingGroups[] = {"When mouse moves to left...",
                                                 "When mouse moves forward...",
                                                 "When mouse wheel rolled forward..."};

// The controls of one mapping row.
struct MappingRow {
  HWND condition = nullptr;
  HWND action = nullptr;
  HWND percent = nullptr;
};

class MainWindow {
 public:
  MainWindow() = default;
  explicit MainWindow(HWND window) : window_(window) {}

  HWND Handle() const { return window_; }
  HWND TabControl() const;

  int ActiveTab() const;
  // The page window on show; nullptr when none or more than one is.
  HWND VisiblePage() const;
  // Clicks the tab with the real pointer and waits until its page is the one on show.
  bool ClickTab(DesktopInput& input, int index) const;

  // The page holding a group box (or any button) with this caption; nullptr if none does.
  HWND PageWith(const char* caption) const;
  // Row 1..8 of the mapping page whose group box has `groupCaption`.
  MappingRow Row(const char* groupCaption, int row) const;
  // Every condition and action box of the three mapping pages.
  std::vector<HWND> MappingBoxes() const;

  // The define button at `left` in the assignment group with this caption.
  HWND DefineButton(const char* groupCaption, int left, int top = 15) const;
  // A button of the bottom row, by its caption.
  HWND BottomButton(const char* caption) const;

 private:
  HWND window_ = nullptr;
};

// A control's state, read through the messages its class answers; each call gives up after a
// few seconds if the program does not answer.
std::string ControlText(HWND control);
int ComboSelection(HWND box);
bool ComboDroppedDown(HWND box);

// Clicks the box's field until its list is open, as a user clicks again when a click goes
// astray; false if it never opens.
bool OpenList(DesktopInput& input, HWND box);
// Clicks item `index` in the open list of a combo box; false if no list is open.
bool ClickListItem(DesktopInput& input, HWND box, int index);

// Moves the pointer as DesktopInput does, and Wine's X11 pointer with it: Wine takes the X
// pointer's position back whenever a program asks where the pointer is, which would otherwise
// throw an injected pointer back to where X last saw it, even between a move and a click.
bool MovePointer(DesktopInput& input, int x, int y);
bool ClickAt(DesktopInput& input, int x, int y);

// Clicks the window's centre with the real pointer.
bool ClickCentre(DesktopInput& input, HWND window);
// Presses and releases each key in turn.
bool TypeKeys(DesktopInput& input, const std::vector<WORD>& keys);
// Alt held down while `letter` is pressed and released.
bool PressAltWith(DesktopInput& input, WORD letter);

// The first descendant of `parent` of `className` whose top left corner stands at (left, top) in
// its own parent's client area.
HWND DescendantAt(HWND parent, const char* className, int left, int top);

}  // namespace stickvane::e2e
