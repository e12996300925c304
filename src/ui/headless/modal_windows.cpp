// Message boxes and file dialogs answered by the test. While one is "open" it handles the
// queued work, as a real modal loop keeps the program's messages flowing.
#include <deque>
#include <stdexcept>

#include "ui/backend.h"
#include "ui/headless/headless.h"
#include "ui/headless/headless_parts.h"

namespace stickvane::ui {

namespace {

std::vector<headless::MessageBoxRecord> gMessageBoxes;
std::function<void(const headless::MessageBoxRecord&)> gWhileMessageBoxOpen;
std::vector<headless::FileDialogRecord> gFileDialogs;
std::deque<std::optional<std::string>> gFileDialogAnswers;
std::function<void(const headless::FileDialogRecord&)> gWhileFileDialogOpen;

// As the native dialogs do for a typed name without an extension.
std::string WithDefaultExt(std::string fileName, const std::string& defaultExt) {
  const std::size_t nameStart = fileName.find_last_of("/\\");
  const std::size_t dot = fileName.rfind('.');
  const bool hasExt =
      dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
  if (!hasExt && !defaultExt.empty()) fileName += "." + defaultExt;
  return fileName;
}

}  // namespace

namespace backend {

void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
  gMessageBoxes.push_back({std::string(text), std::string(caption), icon});
  const headless::MessageBoxRecord record = gMessageBoxes.back();
  if (gWhileMessageBoxOpen) {
    auto hook = gWhileMessageBoxOpen;
    hook(record);
  }
  ProcessMessages();
}

std::optional<std::string> ExecuteFileDialog(const FileDialog& dialog) {
  gFileDialogs.push_back({dialog.Name(), dialog.Kind(), dialog.Filter(), dialog.DefaultExt(),
                          dialog.FileName(), dialog.Options()});
  const headless::FileDialogRecord record = gFileDialogs.back();
  if (gFileDialogAnswers.empty()) {
    throw std::logic_error("ExecuteFileDialog: no answer queued for " + dialog.Name());
  }
  std::optional<std::string> answer = std::move(gFileDialogAnswers.front());
  gFileDialogAnswers.pop_front();
  if (gWhileFileDialogOpen) {
    auto hook = gWhileFileDialogOpen;
    hook(record);
  }
  ProcessMessages();
  if (!answer) return std::nullopt;
  return WithDefaultExt(std::move(*answer), dialog.DefaultExt());
}

}  // namespace backend

namespace headless {

const std::vector<MessageBoxRecord>& MessageBoxes() {
  return gMessageBoxes;
}

void WhileMessageBoxOpen(std::function<void(const MessageBoxRecord&)> hook) {
  gWhileMessageBoxOpen = std::move(hook);
}

void AnswerFileDialog(std::optional<std::string> fileName) {
  gFileDialogAnswers.push_back(std::move(fileName));
}

const std::vector<FileDialogRecord>& FileDialogs() {
  return gFileDialogs;
}

void WhileFileDialogOpen(std::function<void(const FileDialogRecord&)> hook) {
  gWhileFileDialogOpen = std::move(hook);
}

void ResetModalWindows() {
  gMessageBoxes.clear();
  gWhileMessageBoxOpen = nullptr;
  gFileDialogs.clear();
  gFileDialogAnswers.clear();
  gWhileFileDialogOpen = nullptr;
}

}  // namespace headless
}  // namespace stickvane::ui
