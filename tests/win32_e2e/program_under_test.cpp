#include "program_under_test.h"

#include <cstring>

#include "platform/win32/wide_text.h"

namespace stickvane::e2e {

namespace {

constexpr char kDialogClass[] = "#32770";

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// In UTF-8, so that a text outside the ANSI code page reads as it was written.
std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return platform::Utf8FromWide(text);
}

struct Search {
  DWORD processId;
  const char* caption;
  bool dialogs;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && IsWindowVisible(window) &&
      (ClassOf(window) == kDialogClass) == search.dialogs && TextOf(window) == search.caption) {
    search.found.push_back(window);
  }
  return TRUE;
}

struct ChildSearch {
  const char* className;
  const char* text;
  HWND found;
};

BOOL CALLBACK FindChild(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<ChildSearch*>(parameter);
  if (_stricmp(ClassOf(window).c_str(), search.className) == 0 &&
      (search.text == nullptr ? !TextOf(window).empty() : TextOf(window) == search.text)) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

ProgramUnderTest::~ProgramUnderTest() {
  if (process_.hProcess == nullptr) return;
  // A test that failed half-way leaves the program running, perhaps inside a message box.
  Terminate();
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

void ProgramUnderTest::Terminate() {
  if (process_.hProcess == nullptr || HasExited()) return;
  TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, 10000);
}

bool ProgramUnderTest::Launch(const std::wstring& exePath, const std::wstring& workingFolder,
                              const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + exePath + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder.c_str(), &startup, &process_)) {
    error_ = "CreateProcess: error " + std::to_string(GetLastError());
    process_ = {};
    return false;
  }
  return true;
}

bool ProgramUnderTest::HasExited() const {
  return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
}

std::optional<DWORD> ProgramUnderTest::WaitForExit(DWORD timeoutMs) const {
  if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  if (!GetExitCodeProcess(process_.hProcess, &code)) return std::nullopt;
  return code;
}

std::vector<HWND> ProgramUnderTest::TopLevelWindows(const char* caption, bool dialogs) const {
  Search search{process_.dwProcessId, caption, dialogs, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> ProgramUnderTest::MessageBoxes(const char* caption) const {
  return TopLevelWindows(caption, true);
}

HWND ProgramUnderTest::MainWindow() const {
  const std::vector<HWND> windows = TopLevelWindows("Stickvane", false);
  return windows.size() == 1 ? windows.front() : nullptr;
}

std::string MessageBoxText(HWND box) {
  // The icon is a static control too, without text.
  const HWND text = FindDescendant(box, "Static", nullptr);
  return text != nullptr ? TextOf(text) : std::string();
}

bool PressOk(HWND box) {
  const HWND ok = GetDlgItem(box, IDOK);
  if (ok == nullptr) return false;
  return PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(ok)) != 0;
}

HWND FindDescendant(HWND parent, const char* className, const char* text) {
  ChildSearch search{className, text, nullptr};
  EnumChildWindows(parent, FindChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace stickvane::e2e
