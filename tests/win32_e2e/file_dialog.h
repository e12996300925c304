#pragma once
// The system's open and save dialogs as the program shows them, answered from outside as a
// user would: a name typed into the file name field, then Save/Open or Cancel.
#include <windows.h>

#include <string>

namespace stickvane::e2e {

// Waits for a visible file dialog ("#32770" with a file name field) of the process that owns
// `mainWindow`; nullptr if none appears in time.
HWND WaitForFileDialog(HWND mainWindow);

// Types `path` into the dialog's file name field and presses its default button.
bool ChooseFile(HWND dialog, const std::wstring& path);
bool CancelDialog(HWND dialog);

// Waits until the dialog has gone.
bool WaitUntilClosed(HWND dialog);

}  // namespace stickvane::e2e
