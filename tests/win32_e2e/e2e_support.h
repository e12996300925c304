#pragma once
// What the end-to-end tests share: where the program under test lies, and how a test answers
// the program's message boxes and closes it as a user would.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "program_under_test.h"

namespace stickvane::e2e {

inline constexpr char kWarningCaption[] = "Warning!";

// The folder of this test program, with a trailing backslash; Stickvane.exe, Hook.dll, the
// stand-in driver and the wrong hook library are copied beside it by the build.
std::wstring TestFolder();

// Waits for the program's "Warning!" box, checks that it is the only one and shows `text`,
// and answers it with OK.
::testing::AssertionResult AnswerOnlyWarning(const ProgramUnderTest& program,
                                             const std::string& text);

// Watches the program for a quiet period: no further "Warning!" box may appear.
::testing::AssertionResult NoFurtherWarning(const ProgramUnderTest& program);

// Waits for the main window, visible with no message box in front of it.
HWND WaitForMainWindow(const ProgramUnderTest& program);

// Clicks "E&xit emulation" with the real pointer; the process must end with exit code 0.
::testing::AssertionResult ExitByExitButton(const ProgramUnderTest& program);

}  // namespace stickvane::e2e
