#include "e2e_support.h"

#include <optional>
#include <random>

#include "desktop_input.h"
#include "wait.h"

namespace stickvane::e2e {

std::wstring TestFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  folder.erase(folder.find_last_of(L"\\/") + 1);
  return folder;
}

namespace {

void DeleteFilesIn(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      DeleteFileW((folder + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

std::wstring OwnTestFile(const std::wstring& name) {
  // Not the process id: each desktop's Wine server counts its own from the same start.
  static const std::wstring tag = [] {
    std::random_device random;
    return std::to_wstring(random());
  }();
  return TestFolder() + tag + L" " + name;
}

ScratchFolder::ScratchFolder(const std::wstring& name) : path_(OwnTestFile(name) + L"\\") {
  // A run that was cut short may have left its copies behind.
  CreateDirectoryW(path_.c_str(), nullptr);
  DeleteFilesIn(path_);
}

ScratchFolder::~ScratchFolder() {
  DeleteFilesIn(path_);
  RemoveDirectoryW(path_.c_str());
}

bool ScratchFolder::CopyIn(const std::wstring& file, const std::wstring& as) {
  return CopyFileW((TestFolder() + file).c_str(), (path_ + as).c_str(), FALSE) != 0;
}

::testing::AssertionResult AnswerOnlyWarning(const ProgramUnderTest& program,
                                             const std::string& text) {
  if (!WaitUntil([&] { return !program.MessageBoxes(kWarningCaption).empty(); }, kStartTimeoutMs)) {
    return ::testing::AssertionFailure()
           << "no \"Warning!\" box appeared (expected \"" << text << "\")"
           << (program.HasExited() ? "; the program has ended" : "");
  }
  const auto boxes = program.MessageBoxes(kWarningCaption);
  if (boxes.size() != 1) {
    return ::testing::AssertionFailure() << boxes.size() << " \"Warning!\" boxes at once";
  }
  const std::string shown = MessageBoxText(boxes.front());
  if (shown != text) {
    return ::testing::AssertionFailure()
           << "the box says \"" << shown << "\", expected \"" << text << "\"";
  }
  if (!PressOk(boxes.front())) return ::testing::AssertionFailure() << "the box has no OK button";
  if (!WaitUntil([&] { return !IsWindow(boxes.front()) || !IsWindowVisible(boxes.front()); },
                 kEventTimeoutMs)) {
    return ::testing::AssertionFailure() << "the box stayed after OK";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult NoFurtherWarning(const ProgramUnderTest& program) {
  if (WaitUntil([&] { return !program.MessageBoxes(kWarningCaption).empty(); }, kQuietPeriodMs)) {
    const auto boxes = program.MessageBoxes(kWarningCaption);
    return ::testing::AssertionFailure()
           << "a further \"Warning!\" box: \""
           << (boxes.empty() ? std::string() : MessageBoxText(boxes.front())) << "\"";
  }
  return ::testing::AssertionSuccess();
}

HWND WaitForMainWindow(const ProgramUnderTest& program) {
  HWND window = nullptr;
  WaitUntil(
      [&] {
        window = program.MainWindow();
        return window != nullptr || program.HasExited();
      },
      kStartTimeoutMs);
  return window;
}

::testing::AssertionResult ExitByExitButton(const ProgramUnderTest& program) {
  // Wine on a busy machine now and then drops a click; a person whose click did nothing clicks
  // again. Once the window has gone, the program is only left to end.
  constexpr int kTries = 3;
  DesktopInput input;
  std::optional<DWORD> code;
  for (int attempt = 0; attempt < kTries && !code; ++attempt) {
    const HWND window = program.MainWindow();
    if (window == nullptr) {
      if (attempt == 0) return ::testing::AssertionFailure() << "no main window";
    } else {
      const HWND button = FindDescendant(window, "Button", "E&xit emulation");
      if (button == nullptr) {
        return ::testing::AssertionFailure() << "no \"E&xit emulation\" button";
      }
      RECT rect{};
      GetWindowRect(button, &rect);
      if (!input.Click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)) {
        return ::testing::AssertionFailure() << "the click was refused";
      }
    }
    code = program.WaitForExit(kEventTimeoutMs / 2);
  }
  if (!code) return ::testing::AssertionFailure() << "the program did not end";
  if (*code != 0) return ::testing::AssertionFailure() << "exit code " << *code;
  return ::testing::AssertionSuccess();
}

}  // namespace stickvane::e2e
