#pragma once
// What the shared controls checks need of a toolkit: the user's clicks and keys, sent as that
// toolkit's window system sends them, and what its native controls show. Each toolkit's test
// program links its own driver, so one check runs against real widgets and real windows alike.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/types.h"

namespace stickvane::ui {

class ComboBox;
class Control;
class Form;
class PageControl;
class UpDown;

namespace toolkit_test {

// Keys that type no character, or whose character the filter must still see (Backspace, and
// Ctrl+A, character 1).
enum class Key { Backspace, Delete, Home, Right, Up, Down, SelectAll };
// One key pressed and released: a printable character or one of the keys above.
using Keystroke = std::variant<char, Key>;

struct WindowFrame {
  int clientWidth = 0;
  int clientHeight = 0;
  bool resizable = false;
  bool closeBox = false;
  bool minimizeBox = false;
  bool maximizeBox = false;
  std::string title;
};

struct MemoLook {
  bool readOnly = false;
  bool wrapsAtItsWidth = false;
  bool verticalScrollBar = false;
  bool tabStop = false;
};

struct ToolTipTimings {
  int pauseMs = 0;  // before a tip shows
  int showMs = 0;   // how long it stays
  bool operator==(const ToolTipTimings&) const = default;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

class ToolkitDriver {
 public:
  virtual ~ToolkitDriver() = default;

  // Shows the form and waits until it is active, so that keys reach it.
  virtual void Show(Form& form) = 0;
  // The user's close box.
  virtual void Close(Form& form) = 0;

  // A control's native place inside its parent (a window's client area on the screen).
  virtual Rect NativeBounds(const Control& control) = 0;
  virtual bool NativeVisible(const Control& control) = 0;
  // Whether the native window or widget still exists.
  virtual bool NativeExists(const Control& control) = 0;
  // An edit's or memo's text, a label's, button's, group's or window's caption.
  virtual std::string NativeText(const Control& control) = 0;
  // How a memo's text separates its lines natively.
  virtual std::string LineBreak() = 0;
  // The size of the text in the control's own font.
  virtual TextSize TextExtent(const Control& control, const std::string& text) = 0;

  virtual WindowFrame Frame(const Form& form) = 0;
  virtual bool StaysOnTop(const Form& form) = 0;
  virtual MemoLook LookOf(const Control& memo) = 0;

  // A left click in the middle of the control.
  virtual void Click(const Control& control) = 0;
  // Gives the control the focus, then presses and releases each key in turn.
  virtual void Type(const Control& control, const std::vector<Keystroke>& keys) = 0;
  // Alt with a letter while the control has the focus; an upper-case letter adds Shift.
  virtual void PressAlt(const Control& focused, char letter) = 0;

  virtual std::vector<std::string> Items(const ComboBox& comboBox) = 0;
  virtual int SelectedItem(const ComboBox& comboBox) = 0;

  virtual std::vector<std::string> TabCaptions(const PageControl& pages) = 0;
  virtual int SelectedTab(const PageControl& pages) = 0;
  virtual void ClickTab(const PageControl& pages, int index) = 0;

  virtual void ClickArrow(const UpDown& upDown, bool up) = 0;

  virtual std::string ToolTip(const Control& control) = 0;
  virtual ToolTipTimings TimingsOf(const Control& control) = 0;
};

// Defined by the toolkit's own test program.
std::unique_ptr<ToolkitDriver> MakeToolkitDriver();

}  // namespace toolkit_test
}  // namespace stickvane::ui
