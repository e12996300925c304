#pragma once
// What the end-to-end tests share: where the program under test lies, and how a test answers
// the program's message boxes and closes it as a user would.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_under_test.h"

namespace stickvane::e2e {

inline constexpr char kWarningCaption[] = "Warning!";

// The folder of this test program, with a trailing backslash; Stickvane.exe, Hook.dll, the
// stand-in driver and the wrong hook library are copied beside it by the build.
std::wstring TestFolder();
// A file name beside the test program that belongs to this test process alone: tests on two
// desktops run at once, from the same folder.
std::wstring OwnTestFile(const std::wstring& name);

// A folder beside this test program for one test's own copy of the program, emptied when
// made and removed, with everything copied in, when the test ends. Declare it before the
// program it holds, so the program has ended by the time the folder goes.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::wstring& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // With a trailing backslash.
  const std::wstring& Path() const { return path_; }
  // Copies `file` of this test program's folder in, named `as`.
  bool CopyIn(const std::wstring& file, const std::wstring& as);

 private:
  std::wstring path_;
};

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
