#pragma once
// The fake platform: what the program asks of the system is recorded, and a test plays the
// system's part, from a missing hook library to input events and a failing joystick.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "emulation/joystick_report.h"
#include "hook/hook.h"
#include "platform/input_hooks.h"

namespace stickvane::platform::fake {

// Every call the program made, in order: "load <path>", "free <file>", "install mouse hook",
// "install keyboard hook", "remove mouse hook", "remove keyboard hook", "find <export>",
// "move <dx> <dy>", "open joystick", "send report", "debug <line>", "catch up input".
const std::vector<std::string>& Calls();
void ClearCalls();
// Runs as each call is recorded, so a test can look at the program's state at that moment.
void WhenCalled(std::function<void(const std::string& call)> observer);

// Back to a healthy system: the library and its three exports present, a 1920 x 1080 screen,
// a joystick that opens and takes every report, no hooks installed, no calls recorded.
void Reset();

// The hook library.
void SetLibraryMissing(bool missing);
void SetMissingExport(const std::string& name);  // empty: none missing
std::string ProgramFolder();

// The primary screen, as GetSystemMetrics reports it.
void SetScreenSize(int width, int height);

// What the input source tells the user at start-up (empty: nothing).
void SetInputNotice(std::string text);

// Input events, delivered to the installed hooks at once, as the system does while the program
// pumps messages. Without an installed hook they are lost.
bool MouseHookInstalled();
bool KeyboardHookInstalled();
// The system drops the mouse hook without telling the program, as Windows does after a call
// overran its time limit: events no longer reach it, the pointer still moves. Installing a
// mouse hook again ends this.
void SilenceMouseHook();
void MovePointer(std::int32_t x, std::int32_t y);
// The mouse moves by these device counts; the pointer stays where it is, as when a game holds
// it. Collected only while the program collects the mouse's motion.
void MoveMouse(double dx, double dy);
bool CollectingMouseMotion();
// Processes starting and ending, and the profiles' folder the program is told.
void StartProcess(std::string executable, std::vector<std::string> arguments = {});
void EndProcess(const std::string& executable);
int ProcessLooks();
void SetProfilesFolder(std::filesystem::path folder);
// The folders shown in the file manager; with none, showing one fails.
const std::vector<std::filesystem::path>& ShownFolders();
void SetNoFileManager(bool none);
void PressMouseButton(int code);  // 1 left, 2 right, 4 middle
void ReleaseMouseButton(int code);
void RollWheel(std::int16_t delta);
void PressKey(std::uint32_t vkCode);
void ReleaseKey(std::uint32_t vkCode);
// A key or button goes up without the hooks hearing of it, as when it is released on Windows'
// secure desktop or a hook call is dropped: the system says up, the record still says down.
void LoseRelease(std::uint32_t code);
// An event the system has read but not yet handed to the hooks, as an X server's event still on
// its way to the program: it reaches them at the program's next CatchUpInput, in order.
void DeliverAtCatchUp(std::function<void()> event);
// What the program said it needs of the input, last.
InputNeeds InputNeedsNow();
// Where the pointer is, as the system sees it (injected moves included).
std::int32_t PointerX();
std::int32_t PointerY();

// The virtual joystick.
void SetJoystickOpenFails(bool fails);
void FailSendNumber(int n);  // the n-th send request (1-based) fails; 0: none fails
int SendRequests();
const std::vector<JoystickReport>& SentReports();

}  // namespace stickvane::platform::fake
