#pragma once
// What a window-system backend provides to the layer. Every backend (headless, qt, win32)
// implements these same functions in its own folder; CMake builds exactly one of them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/control_peer.h"
#include "ui/message_box.h"

namespace stickvane::ui {

class Application;
class Control;
class FileDialog;
class Timer;
struct HintTimings;

namespace backend {

// Brings up the window system before the first control is made, and takes it down after the
// last one is gone; called by the Application object's constructor and destructor.
void Initialise();
void Shutdown();

// The native peer of a control, created after its parent's; nullptr where the backend shows
// nothing (the headless backend never creates one).
std::unique_ptr<ControlPeer> CreatePeer(Control& control);

void ApplyHintTimings(const HintTimings& timings);

// Runs until application.Terminated(); Terminate has already been recorded when QuitMessageLoop
// is called.
void RunMessageLoop(Application& application);
void QuitMessageLoop();
// Handles every message already waiting, then returns without waiting.
void ProcessMessages();
// Waits until at least one message has arrived and handles it.
void WaitMessage();

// Modal, without an owner window, with a single OK button.
void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon);
// Modal; the chosen file's name, or nothing when the user cancels.
std::optional<std::string> ExecuteFileDialog(const FileDialog& dialog);

// The user's regional decimal separator.
char DecimalSeparator();

// A started timer calls timer.Tick() every Interval() milliseconds through the message loop
// until it is stopped. Starting a started timer restarts its count.
void StartTimer(Timer& timer);
void StopTimer(Timer& timer);

}  // namespace backend
}  // namespace stickvane::ui
