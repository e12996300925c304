// Message boxes and the file dialogs of the system.
#include <windows.h>

#include <cderr.h>
#include <commdlg.h>

#include <string>
#include <vector>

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
  MessageBoxA(nullptr, std::string(text).c_str(), std::string(caption).c_str(),
              MB_OK | IconStyle(icon));
}

std::optional<std::string> ExecuteFileDialog(const FileDialog& dialog) {
  const std::string filter = NativeFilter(dialog.Filter());
  const std::string defaultExt = dialog.DefaultExt();
  std::vector<char> fileName(kFileNameRoom, '\0');

  const auto run = [&](const std::string& start) {
    std::fill(fileName.begin(), fileName.end(), '\0');
    start.copy(fileName.data(), fileName.size() - 1);
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = fileName.data();
    request.nMaxFile = static_cast<DWORD>(fileName.size());
    request.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    request.Flags = FlagsOf(dialog);
    return dialog.Kind() == FileDialogKind::Open ? GetOpenFileNameA(&request)
                                                 : GetSaveFileNameA(&request);
  };

  if (run(dialog.FileName())) return std::string(fileName.data());
  // A remembered name the dialog cannot start from (a folder since removed, a name grown too
  // long) would otherwise keep the dialog from ever opening: start afresh instead.
  const DWORD error = CommDlgExtendedError();
  if ((error == FNERR_INVALIDFILENAME || error == FNERR_BUFFERTOOSMALL) &&
      !dialog.FileName().empty() && run("")) {
    return std::string(fileName.data());
  }
  return std::nullopt;
}

}  // namespace backend
}  // namespace stickvane::ui
