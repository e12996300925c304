// Shows each page of Stickvane.exe, and the capture window during a capture, for a screenshot
// taken from outside (program_screenshots.sh): for each view it writes the name of the picture
// and the window's client area on the screen into the request file, and goes on once the
// photographer has removed that file.
//
//   program_screenshots.exe <request file>
#include <windows.h>

#include <cstdio>
#include <string>

#include "desktop_input.h"
#include "e2e_support.h"
#include "main_window.h"
#include "program_under_test.h"
#include "wait.h"

namespace stickvane::e2e {
namespace {

constexpr const char* kPageShots[kPageCount] = {
    "1-tabHorisontal.png", "2-tabVertical.png", "3-tabWheel.png",    "4-tabButtons.png",
    "5-tabCentering.png",  "6-tabTest.png",     "7-tabProfiles.png", "8-tabAbout.png"};
// Long enough for the window to repaint after a change; nothing waits on this for a result.
constexpr DWORD kSettleMs = 700;
constexpr DWORD kPhotographerTimeoutMs = 60000;

bool Fail(const std::string& why) {
  std::fprintf(stderr, "program_screenshots: %s\n", why.c_str());
  return false;
}

// Puts the pointer where it covers nothing and raises no tool tip, then lets the window settle.
void Settle(DesktopInput& input) {
  MovePointer(input, ScreenWidth() - 1, ScreenHeight() - 1);
  Sleep(kSettleMs);
}

bool Photograph(const std::string& request, const char* name, HWND window) {
  // The client area: on a display without a window manager Wine draws no frame, and the
  // frame's place would show the bare screen.
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const RECT rect{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  if (FILE* file = std::fopen(request.c_str(), "w")) {
    std::fprintf(file, "%s %ld %ld %ld %ld\n", name, rect.right - rect.left, rect.bottom - rect.top,
                 rect.left, rect.top);
    std::fclose(file);
  } else {
    return Fail("cannot write " + request);
  }
  if (!WaitUntil([&] { return GetFileAttributesA(request.c_str()) == INVALID_FILE_ATTRIBUTES; },
                 kPhotographerTimeoutMs)) {
    return Fail(std::string("nobody took ") + name);
  }
  return true;
}

HWND WaitForWindowAnsweringWarnings(const ProgramUnderTest& program) {
  // Without the joystick driver the program warns once before its window shows.
  HWND window = nullptr;
  WaitUntil(
      [&] {
        for (HWND box : program.MessageBoxes(kWarningCaption)) PressOk(box);
        window = program.MainWindow();
        return window != nullptr || program.HasExited();
      },
      kStartTimeoutMs);
  return window;
}

// This tool sees the program's windows at their own size, not mapped to a DPI of its own.
void SeeWindowsUnscaled() {
  using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
  if (setContext == nullptr || !setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)) {
    SetProcessDPIAware();
  }
}

// The DPI the program lays its window out for: the system's, which it starts with as this tool
// does (Wine answers GetDpiForWindow for its own windows only).
int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// Clicks a button until the window it opens shows; nothing when it never does. Wine drops a
// click now and then on a busy machine, and a dropped click opens nothing, so trying again is
// safe.
HWND ClickUntilShown(DesktopInput& input, HWND button, const char* caption) {
  constexpr int kTries = 3;
  constexpr DWORD kTryMs = 4000;
  HWND shown = nullptr;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (button == nullptr || !ClickCentre(input, button)) return nullptr;
    if (WaitUntil(
            [&] {
              shown = FindWindowA("StickvaneForm", caption);
              return shown != nullptr && IsWindowVisible(shown);
            },
            kTryMs)) {
      return shown;
    }
  }
  return nullptr;
}

bool Run(const std::string& request) {
  SeeWindowsUnscaled();
  ProgramUnderTest program;
  if (!program.Launch(TestFolder() + L"Stickvane.exe", TestFolder())) return Fail(program.Error());
  const HWND handle = WaitForWindowAnsweringWarnings(program);
  if (handle == nullptr) return Fail("no main window");
  const MainWindow window(handle);
  DesktopInput input;

  for (int page = 0; page < kPageCount; ++page) {
    if (!window.ClickTab(input, page)) return Fail("cannot show page " + std::to_string(page));
    Settle(input);
    if (!Photograph(request, kPageShots[page], handle)) return false;
  }

  if (!window.ClickTab(input, 3)) return Fail("cannot show the buttons page");
  // The first define button of the group, at (5, 15) in it at 96 DPI.
  const int dpi = SystemDpi();
  const HWND group = FindDescendant(handle, "Button", "Joystick Button 1 is emulated by any of...");
  const HWND define = group != nullptr
                          ? DescendantAt(group, "Button", MulDiv(5, dpi, 96), MulDiv(15, dpi, 96))
                          : nullptr;
  if (define == nullptr) return Fail("cannot start a capture");
  const HWND capture = ClickUntilShown(input, define, "Assign joystick button...");
  if (capture == nullptr) return Fail("no capture window");
  Settle(input);
  if (!Photograph(request, "9-frmScanKey.png", capture)) return false;
  // Ends the capture; the program is not asked to keep what it took.
  if (!input.PressKey(VK_ESCAPE) || !input.ReleaseKey(VK_ESCAPE)) return Fail("no key press");
  if (!WaitUntil([&] { return !IsWindowVisible(capture); }, kEventTimeoutMs)) {
    return Fail("the capture did not end");
  }
  // The program takes no click of ours until a tick has seen the ending key up.
  Sleep(200);

  const HWND dialog = ClickUntilShown(input, window.BottomButton("&Response..."), "Response");
  if (dialog == nullptr) return Fail("no response dialog");
  Settle(input);
  if (!Photograph(request, "10-frmResponse.png", dialog)) return false;
  if (!ClickCentre(input, MainWindow(dialog).BottomButton("Cancel"))) return Fail("no Cancel");
  if (!WaitUntil([&] { return !IsWindowVisible(dialog); }, kEventTimeoutMs)) {
    return Fail("the response dialog did not close");
  }
  if (!ExitByExitButton(program)) return Fail("the program did not exit");
  return true;
}

}  // namespace
}  // namespace stickvane::e2e

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: program_screenshots <request file>\n");
    return 2;
  }
  return stickvane::e2e::Run(argv[1]) ? 0 : 1;
}
