#pragma once
// What a window-system backend provides to the layer. There are three backends, each a folder
// beside this header that implements every function below:
//   headless/  no native windows; tests drive the controls and play the window system
//   qt/        Qt 6 Widgets, the Linux program's toolkit
//   win32/     native Win32 windows and common controls
// The build chooses: src/ui/CMakeLists.txt makes one library per backend (stickvane_ui_headless,
// stickvane_ui_qt, stickvane_ui_win32), each the layer's objects with one folder's files, and a
// program links exactly one of them. Nothing is chosen at run time, so these are plain functions.
// The comment over each group names the file that holds it in each folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/control_peer.h"
#include "ui/message_box.h"

namespace stickvane::ui {

class Application;
class Bevel;
class ComboBox;
class Edit;
class FileDialog;
class Form;
class GroupBox;
class Label;
class Memo;
class PageControl;
class Panel;
class Plot;
class Shape;
class SpeedButton;
class StringGrid;
class TabSheet;
class Timer;
class UpDown;
struct HintTimings;

namespace backend {

// system.cpp: brings up the window system before the first control is made, and takes it down
// after the last one is gone; called by the Application object's constructor and destructor.
void Initialise();
void Shutdown();

// The native peer of each kind of control, in <kind>_peer.cpp (all of the headless backend's in
// headless/peers.cpp, where every one is nullptr: it shows nothing). Only CreatePeer
// (ui/create_peer.h) calls them, for a parent before its children; the peer shows the control as
// it is now and from then on follows it.
// A top-level window with a frame, a caption and a close box; its client area holds the rest.
std::unique_ptr<ControlPeer> CreateFormPeer(Form& form);
// A row of tabs over the page that shows.
std::unique_ptr<ControlPeer> CreatePageControlPeer(PageControl& pageControl);
// One page of a page control, inside its page control's frame.
std::unique_ptr<ControlPeer> CreateTabSheetPeer(TabSheet& tabSheet);
// A captioned frame round its children.
std::unique_ptr<ControlPeer> CreateGroupBoxPeer(GroupBox& groupBox);
// Static text; with AutoSize on, the peer fits the label's size to its caption.
std::unique_ptr<ControlPeer> CreateLabelPeer(Label& label);
// A drawn frame or line.
std::unique_ptr<ControlPeer> CreateBevelPeer(Bevel& bevel);
// A drop-down list the user picks from without typing.
std::unique_ptr<ControlPeer> CreateComboBoxPeer(ComboBox& comboBox);
// A single-line edit that hands each typed character to the control first.
std::unique_ptr<ControlPeer> CreateEditPeer(Edit& edit);
// A pair of arrows that step the control's position.
std::unique_ptr<ControlPeer> CreateUpDownPeer(UpDown& upDown);
// A flat push button; Alt with its caption's accelerator letter presses it too.
std::unique_ptr<ControlPeer> CreateSpeedButtonPeer(SpeedButton& speedButton);
// Multi-line text, wrapped at its width when WordWrap is on.
std::unique_ptr<ControlPeer> CreateMemoPeer(Memo& memo);
// A grid of text cells with header rows and columns.
std::unique_ptr<ControlPeer> CreateStringGridPeer(StringGrid& stringGrid);
// A coloured area inside its bevels; its children sit on it.
std::unique_ptr<ControlPeer> CreatePanelPeer(Panel& panel);
// A filled figure that program code moves and sizes.
std::unique_ptr<ControlPeer> CreateShapePeer(Shape& shape);
// A small line graph scaled to the peer's size.
std::unique_ptr<ControlPeer> CreatePlotPeer(Plot& plot);

// Win32: tool_tips.cpp; the others: system.cpp.
void ApplyHintTimings(const HintTimings& timings);

// message_loop.cpp: runs until application.Terminated(); Terminate has already been recorded
// when QuitMessageLoop is called.
void RunMessageLoop(Application& application);
void QuitMessageLoop();
// Handles every message already waiting, then returns without waiting.
void ProcessMessages();
// Waits until at least one message has arrived and handles it.
void WaitMessage();
// Qt: input_hold.cpp. Calls `done` from the message loop once every key and mouse event the
// window system has sent towards our windows so far has been handled by them. Win32 and headless
// call it at once: there a key's press is queued to its window before the hooks hear of its
// release, and is handled before any later timer message.
void AfterSentInput(std::function<void()> done);
// Qt: input_hold.cpp, as AfterSentInput, for a key or button the hooks heard pressed: once its
// press has been handled, if it came to one of our windows at all. Win32 and headless do
// nothing: a press there comes to our window after its hook call and before any later input.
void AfterSentPress(std::function<void()> done);

// modal_windows.cpp: modal, without an owner window, with a single OK button.
void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon);
// Modal; the chosen file's name, or nothing when the user cancels.
std::optional<std::string> ExecuteFileDialog(const FileDialog& dialog);

// system.cpp: the user's regional decimal separator.
char DecimalSeparator();

// Win32: timers.cpp; the others: message_loop.cpp. A started timer calls timer.Tick() every
// Interval() milliseconds through the message loop until it is stopped. Starting a started
// timer restarts its count.
void StartTimer(Timer& timer);
void StopTimer(Timer& timer);
// The timers' clock: milliseconds of a steady clock (the headless backend's own clock).
std::int64_t ClockMs();

}  // namespace backend
}  // namespace stickvane::ui
