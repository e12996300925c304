// Message boxes and the file dialogs of the system.
#include <windows.h>

#include <cderr.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "ui/backend.h"
#include "ui/file_dialog.h"

namespace stickvane::ui {

namespace {

UINT IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return MB_ICONINFORMATION;
    case MessageIcon::Warning:
      return MB_ICONWARNING;
    case MessageIcon::Error:
      return MB_ICONERROR;
    case MessageIcon::None:
      break;
  }
  return 0;
}

// "Text files (*.txt)|*.txt" becomes the pairs of strings the dialog reads, ending in two
// nulls (the second one is c_str()'s).
std::string NativeFilter(const std::string& filter) {
  if (filter.empty()) return {};
  std::string native = filter;
  for (char& c : native) {
    if (c == '|') c = '\0';
  }
  native.push_back('\0');
  return native;
}

DWORD FlagsOf(const FileDialog& dialog) {
  const FileDialogOptions& options = dialog.Options();
  DWORD flags = OFN_EXPLORER;
  if (options.hideReadOnly) flags |= OFN_HIDEREADONLY;
  if (options.pathMustExist) flags |= OFN_PATHMUSTEXIST;
  if (options.fileMustExist) flags |= OFN_FILEMUSTEXIST;
  if (options.overwritePrompt) flags |= OFN_OVERWRITEPROMPT;
  if (options.enableSizing) flags |= OFN_ENABLESIZING;
  return flags;
}

// Room for a long path; the dialog fails with FNERR_BUFFERTOOSMALL rather than cut one.
constexpr std::size_t kFileNameRoom = 32 * 1024;

}  // namespace

namespace backend {

void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
  // Wide: a message may name a file outside the ANSI code page.
  MessageBoxW(nullptr, platform::WideFromUtf8(text).c_str(),
              platform::WideFromUtf8(caption).c_str(), MB_OK | IconStyle(icon));
}

std::optional<std::string> ExecuteFileDialog(const FileDialog& dialog) {
  // The wide dialog: the ANSI one hands back a '?' for every letter outside the code page, and
  // such a file can then be neither loaded nor saved.
  const std::wstring filter = platform::WideFromUtf8(NativeFilter(dialog.Filter()));
  const std::wstring defaultExt = platform::WideFromUtf8(dialog.DefaultExt());
  std::vector<wchar_t> fileName(kFileNameRoom, L'\0');

  const auto run = [&](const std::string& start) {
    std::fill(fileName.begin(), fileName.end(), L'\0');
    platform::WideFromUtf8(start).copy(fileName.data(), fileName.size() - 1);
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = fileName.data();
    request.nMaxFile = static_cast<DWORD>(fileName.size());
    request.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    request.Flags = FlagsOf(dialog);
    return dialog.Kind() == FileDialogKind::Open ? GetOpenFileNameW(&request)
                                                 : GetSaveFileNameW(&request);
  };

  if (run(dialog.FileName())) return platform::Utf8FromWide(fileName.data());
  // A remembered name the dialog cannot start from (a folder since removed, a name grown too
  // long) would otherwise keep the dialog from ever opening: start afresh instead.
  const DWORD error = CommDlgExtendedError();
  if ((error == FNERR_INVALIDFILENAME || error == FNERR_BUFFERTOOSMALL) &&
      !dialog.FileName().empty() && run("")) {
    return platform::Utf8FromWide(fileName.data());
  }
  return std::nullopt;
}

}  // namespace backend
}  // namespace stickvane::ui
