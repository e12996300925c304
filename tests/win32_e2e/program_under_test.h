#pragma once
// Stickvane.exe as a separate process of the Wine session: started, watched through its
// top-level windows, and ended (by force only if a test left it running).
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace stickvane::e2e {

class ProgramUnderTest {
 public:
  ProgramUnderTest() = default;
  ~ProgramUnderTest();
  ProgramUnderTest(const ProgramUnderTest&) = delete;
  ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

  // Starts `exePath` in `workingFolder`, with `arguments` after the program's name on its
  // command line; false, with the reason in Error(), if it cannot.
  bool Launch(const std::wstring& exePath, const std::wstring& workingFolder,
              const std::wstring& arguments = {});
  const std::string& Error() const { return error_; }

  bool HasExited() const;
  // Ends the process by force, for a test that could not close it as a user would.
  void Terminate();
  // The exit code once the process has ended within `timeoutMs`.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs) const;

  // The process's visible top-level windows with this caption; message boxes are dialogs,
  // the main window is not.
  std::vector<HWND> MessageBoxes(const char* caption) const;
  HWND MainWindow() const;

 private:
  std::vector<HWND> TopLevelWindows(const char* caption, bool dialogs) const;

  PROCESS_INFORMATION process_{};
  std::string error_;
};

// The text of a message box, as its static control shows it.
std::string MessageBoxText(HWND box);
// Answers a message box with its OK button.
bool PressOk(HWND box);
// The first descendant window of `parent` of `className` whose text is `text`.
HWND FindDescendant(HWND parent, const char* className, const char* text);

}  // namespace stickvane::e2e
