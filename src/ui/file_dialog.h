#pragma once
// Modal file-open and file-save dialogs. A dialog keeps its settings and the last chosen name
// for as long as it lives; the next Execute starts from that name.
#include <string>

#include "ui/component.h"

namespace stickvane::ui {

enum class FileDialogKind { Open, Save };

struct FileDialogOptions {
  bool hideReadOnly = true;      // no "open as read-only" check box
  bool pathMustExist = false;    // the chosen folder must exist
  bool fileMustExist = false;    // the chosen file must exist
  bool overwritePrompt = false;  // ask before an existing file is chosen for saving
  bool enableSizing = true;      // the dialog is resizable
  bool operator==(const FileDialogOptions&) const = default;
};

class FileDialog : public Component {
 public:
  FileDialog(std::string name, FileDialogKind kind) : Component(std::move(name)), kind_(kind) {}

  FileDialogKind Kind() const { return kind_; }

  // Pairs of description and patterns separated by "|", as "Text files (*.txt)|*.txt".
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string filter) { filter_ = std::move(filter); }
  // Without the dot; added to a typed name that has no extension.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string ext) { defaultExt_ = std::move(ext); }
  const FileDialogOptions& Options() const { return options_; }
  void SetOptions(const FileDialogOptions& options) { options_ = options; }

  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

  // True when the user chose a file, now in FileName; false when cancelled, FileName unchanged.
  bool Execute();

 private:
  FileDialogKind kind_;
  std::string filter_;
  std::string defaultExt_;
  FileDialogOptions options_;
  std::string fileName_;
};

}  // namespace stickvane::ui
