// Stickvane.exe's start-up under the real loader and service manager: without the joystick
// driver it warns once and runs on; with no hook library, or the wrong one, beside it, it
// warns once and ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "desktop_input.h"
#include "e2e_support.h"
#include "program_under_test.h"
#include "stand_in_driver.h"
#include "wait.h"

namespace stickvane::e2e {
namespace {

TEST(StickvaneWithoutDriver, WarnsOnceThenRunsWithoutTheJoystick) {
  StandInDriver driver(TestFolder() + L"vextor_stand_in.sys");
  ASSERT_TRUE(driver.Stop()) << driver.Error();

  // Installed in a folder whose name has a blank and a letter outside the ANSI code page:
  // the program still finds its Hook.dll there.
  ScratchFolder folder(L"e2e program \u03A9");
  ASSERT_TRUE(folder.CopyIn(L"Stickvane.exe", L"Stickvane.exe"));
  ASSERT_TRUE(folder.CopyIn(L"Hook.dll", L"Hook.dll"));

  ProgramUnderTest program;
  ASSERT_TRUE(program.Launch(folder.Path() + L"Stickvane.exe", folder.Path())) << program.Error();
  ASSERT_TRUE(
      AnswerOnlyWarning(program, "Cannot access joystick.\nProgram would not control joystick."));
  const HWND window = WaitForMainWindow(program);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(NoFurtherWarning(program));
  RECT frame{};
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.left, 0);
  EXPECT_EQ(frame.top, 0);

  // The timer runs: holding Alt centres the pointer.
  DesktopInput input;
  ASSERT_TRUE(input.MoveTo(ScreenWidth() / 8, ScreenHeight() / 8));
  ASSERT_TRUE(input.PressKey(VK_RMENU));
  EXPECT_TRUE(WaitForPointerAt(ScreenWidth() / 2, ScreenHeight() / 2))
      << "the pointer is at " << CursorPosition().x << "," << CursorPosition().y;
  ASSERT_TRUE(input.ReleaseKey(VK_RMENU));
  EXPECT_TRUE(ExitByExitButton(program));
}

// A windowed program has no console: an argument it cannot take is shown in a message box as
// well, as it was typed, and the program ends with the status of a usage error.
TEST(StickvaneCommandLine, AnArgumentItCannotTakeIsShownAndEndsIt) {
  ProgramUnderTest program;
  ASSERT_TRUE(program.Launch(TestFolder() + L"Stickvane.exe", TestFolder(),
                             L"--\u043f\u0438\u043b\u043e\u0442"))
      << program.Error();
  ASSERT_TRUE(
      WaitUntil([&] { return !program.MessageBoxes("Stickvane").empty(); }, kStartTimeoutMs))
      << "no message box";
  const HWND box = program.MessageBoxes("Stickvane").front();
  const std::string text = MessageBoxText(box);
  EXPECT_EQ(
      text.rfind("stickvane: unknown argument '--\u043f\u0438\u043b\u043e\u0442'\nusage: ", 0), 0u)
      << text;
  EXPECT_EQ(program.MainWindow(), nullptr);
  ASSERT_TRUE(PressOk(box));
  const std::optional<DWORD> code = program.WaitForExit(kEventTimeoutMs);
  ASSERT_TRUE(code.has_value()) << "the program did not end";
  EXPECT_EQ(*code, 2u);
}

struct BrokenStart {
  const char* name;
  const wchar_t* folder;       // beside this test program
  const wchar_t* hookLibrary;  // copied in as Hook.dll; nullptr: none
  const char* message;
};

// Names the case in listings, instead of its bytes.
void PrintTo(const BrokenStart& start, std::ostream* out) {
  *out << start.name;
}

class StickvaneBrokenStart : public ::testing::TestWithParam<BrokenStart> {};

TEST_P(StickvaneBrokenStart, WarnsOnceAndEnds) {
  const BrokenStart& start = GetParam();
  ScratchFolder folder(start.folder);
  ASSERT_TRUE(folder.CopyIn(L"Stickvane.exe", L"Stickvane.exe"));
  if (start.hookLibrary != nullptr) {
    ASSERT_TRUE(folder.CopyIn(start.hookLibrary, L"Hook.dll"));
  }

  // Started from the folder that holds the good Hook.dll: the program must not find it there.
  ProgramUnderTest program;
  ASSERT_TRUE(program.Launch(folder.Path() + L"Stickvane.exe", TestFolder())) << program.Error();
  ASSERT_TRUE(AnswerOnlyWarning(program, start.message));
  std::optional<DWORD> code;
  const bool ended = WaitUntil(
      [&] {
        code = program.WaitForExit(0);
        return code.has_value() || !program.MessageBoxes(kWarningCaption).empty();
      },
      kEventTimeoutMs);
  ASSERT_TRUE(ended) << "the program did not end";
  ASSERT_TRUE(code.has_value()) << "a further warning: \""
                                << MessageBoxText(program.MessageBoxes(kWarningCaption).front())
                                << "\"";
  // A script or launcher must see that the start failed.
  EXPECT_EQ(*code, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    HookLibrary, StickvaneBrokenStart,
    ::testing::Values(BrokenStart{"Missing", L"e2e_no_hook", nullptr,
                                  "Cannot load Hook.dll\nProgram is closing"},
                      BrokenStart{"WithoutGetInputStatus", L"e2e_wrong_hook", L"wrong_hook.dll",
                                  "Wrong Hook.dll\nProgram is closing."}),
    [](const ::testing::TestParamInfo<BrokenStart>& param) { return param.param.name; });

}  // namespace
}  // namespace stickvane::e2e
