// The message loop, timers, modal boxes and dialogs of the system under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "modal_helper.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/file_dialog.h"
#include "ui/timer.h"

namespace stickvane::ui {
namespace {

using toolkit_test::ModalAnswer;
using toolkit_test::TextOf;

// Set by the low-level hook of the test below.
std::atomic<bool> gHookSawKey{false};

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) gHookSawKey = true;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The capture of a key waits with WaitMessage until a hook has seen the key; the key itself may
// never become a message of this thread (another program's window has the focus), so the call
// of the hook alone must end the wait.
TEST(MessageLoopTest, WaitEndsForAnEventOnlyAHookSees) {
  HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleA(nullptr), 0);
  ASSERT_NE(hook, nullptr);
  gHookSawKey = false;
  const DWORD waiter = GetCurrentThreadId();
  std::atomic<bool> rescued{false};
  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_F13;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof keys[0]);
    // Should the wait not end, wake it after a while so the test fails instead of hanging.
    for (int i = 0; i < 100 && !gHookSawKey; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!gHookSawKey) {
      rescued = true;
      PostThreadMessageA(waiter, WM_NULL, 0, 0);
    }
  });
  int waits = 0;
  while (!gHookSawKey && !rescued) {
    backend::WaitMessage();
    ++waits;
  }
  typist.join();
  UnhookWindowsHookEx(hook);
  EXPECT_TRUE(gHookSawKey);
  EXPECT_FALSE(rescued);
  EXPECT_LE(waits, 5);  // woken by the event, not spinning
}

TEST(MessageLoopTest, RunEndsAtTerminateAndTimersTickInsideIt) {
  Application application;
  Timer timer;
  timer.SetInterval(10);
  int ticks = 0;
  timer.SetOnTimer([&](Component*) {
    if (++ticks == 3) application.Terminate();
  });
  backend::RunMessageLoop(application);
  EXPECT_EQ(ticks, 3);
  timer.SetEnabled(false);
  // No tick is left over for a stopped timer.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  backend::ProcessMessages();
  EXPECT_EQ(ticks, 3);
}

TEST(MessageLoopTest, APreciseTimerTicksInsideTheLoopAndNotOnceStopped) {
  Application application;
  Timer timer;
  timer.SetPrecise(true);
  timer.SetInterval(2);
  int ticks = 0;
  timer.SetOnTimer([&](Component*) {
    if (++ticks == 5) application.Terminate();
  });
  backend::RunMessageLoop(application);
  EXPECT_EQ(ticks, 5);
  timer.SetEnabled(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  backend::ProcessMessages();
  EXPECT_EQ(ticks, 5);
}

TEST(ModalWindowsTest, MessageBoxShowsItsTextAndTicksGoOnWhileItIsOpen) {
  Timer timer;
  timer.SetInterval(10);
  std::atomic<int> ticks{0};
  timer.SetOnTimer([&](Component*) { ++ticks; });
  std::string text;
  ModalAnswer answer("#32770", "Warning!", [&](HWND box) {
    // The text is the box's one static control with text in it (the icon's has none).
    for (HWND child = nullptr; (child = FindWindowExA(box, child, "Static", nullptr));) {
      if (!TextOf(child).empty()) text = TextOf(child);
    }
    for (int i = 0; i < 500 && ticks < 3; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  backend::ShowMessageBox("Cannot load Hook.dll\nProgram is closing", "Warning!",
                          MessageIcon::Warning);
  ASSERT_TRUE(answer.Join());
  EXPECT_EQ(text, "Cannot load Hook.dll\nProgram is closing");
  EXPECT_GE(ticks, 3);
}

// The dialog's file name field: an edit in the classic template, a combo box in others.
void AnswerFileDialog(HWND dialog, const std::string& name) {
  for (int id : {0x480 /* edt1 */, 0x47c /* cmb13 */}) SetDlgItemTextA(dialog, id, name.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST(ModalWindowsTest, SaveDialogReturnsTheChosenNameWithTheDefaultExtension) {
  FileDialog dialog("dlgSave", FileDialogKind::Save);
  dialog.SetFilter("Qorvix Configs (*.qvx)|*.qvx");
  dialog.SetDefaultExt("qvx");
  FileDialogOptions options;
  options.pathMustExist = true;
  dialog.SetOptions(options);
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string chosen = std::string(folder) + "stickvane-dialog-test";
  ModalAnswer answer("#32770", "Save As", [&](HWND box) { AnswerFileDialog(box, chosen); });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_TRUE(answer.Join());
  EXPECT_EQ(dialog.FileName(), chosen + ".qvx");
}

TEST(ModalWindowsTest, CancelledOpenDialogKeepsTheLastName) {
  FileDialog dialog("dlgOpen", FileDialogKind::Open);
  dialog.SetFilter("Qorvix Configs (*.qvx)|*.qvx");
  dialog.SetDefaultExt("qvx");
  dialog.SetFileName("C:\\earlier.qvx");
  ModalAnswer answer("#32770", "Open",
                     [](HWND box) { PostMessageA(box, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(answer.Join());
  EXPECT_EQ(dialog.FileName(), "C:\\earlier.qvx");
}

}  // namespace
}  // namespace stickvane::ui
