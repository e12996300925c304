#include "file_dialog.h"

#include <dlgs.h>

#include <cstring>

#include "wait.h"

namespace stickvane::e2e {

namespace {

// Windows keeps the name in an editable combo box, Wine in a plain edit.
HWND FileNameField(HWND dialog) {
  if (HWND combo = GetDlgItem(dialog, cmb13)) return combo;
  return GetDlgItem(dialog, edt1);
}

struct DialogSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindFileDialog(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<DialogSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner == search.processId && IsWindowVisible(window) && std::strcmp(name, "#32770") == 0 &&
      FileNameField(window) != nullptr) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND WaitForFileDialog(HWND mainWindow) {
  DialogSearch search{0, nullptr};
  GetWindowThreadProcessId(mainWindow, &search.processId);
  WaitUntil(
      [&] {
        EnumWindows(FindFileDialog, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      kEventTimeoutMs);
  return search.found;
}

bool ChooseFile(HWND dialog, const std::wstring& path) {
  const HWND field = FileNameField(dialog);
  // WM_SETTEXT is marshalled into the field's process, the wide text whole.
  if (field == nullptr) return false;
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()),
                           SMTO_ABORTIFHUNG, kEventTimeoutMs, &result)) {
    return false;
  }
  return PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK))) != 0;
}

bool CancelDialog(HWND dialog) {
  return PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                      reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL))) != 0;
}

bool WaitUntilClosed(HWND dialog) {
  return WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, kEventTimeoutMs);
}

}  // namespace stickvane::e2e
