// Message boxes and file dialogs, modal and without an owner window.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "ui/backend.h"
#include "ui/file_dialog.h"

namespace stickvane::ui {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// "Text files (*.txt)|*.txt|All files|*.*;*" becomes Qt's "Text files (*.txt)" and
// "All files (*.* *)": Qt reads the patterns from a name's last parentheses, so a name that
// already ends with its patterns stays as it is.
QStringList NameFiltersOf(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString name = parts[i].trimmed();
    const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ').trimmed();
    if (name.endsWith("(" + patterns + ")")) {
      filters << name;
    } else {
      filters << name + " (" + patterns + ")";
    }
  }
  return filters;
}

// A box without an owner hands the keyboard to no one when it goes. A window manager then picks
// a window; with none (a bare X server) the program's windows would get no key until one is
// clicked. The window that had the keyboard before the box gets it back.
class KeyboardReturn {
 public:
  KeyboardReturn() : window_(QApplication::activeWindow()) {}
  ~KeyboardReturn() {
    if (window_ && window_->isVisible()) window_->activateWindow();
  }
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace

namespace backend {

void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
  QMessageBox box(IconOf(icon), QString::fromUtf8(caption.data(), std::ssize(caption)),
                  QString::fromUtf8(text.data(), std::ssize(text)), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  const KeyboardReturn keyboard;
  box.exec();
}

std::optional<std::string> ExecuteFileDialog(const FileDialog& dialog) {
  const bool open = dialog.Kind() == FileDialogKind::Open;
  const FileDialogOptions& options = dialog.Options();
  QFileDialog native(nullptr, open ? "Open" : "Save As");
  // Qt's own dialog on every desktop: the same behaviour everywhere, and testable offscreen.
  native.setOption(QFileDialog::DontUseNativeDialog);
  native.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  native.setFileMode(open && options.fileMustExist ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
  native.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
  native.setOption(QFileDialog::ReadOnly, false);
  native.setSizeGripEnabled(options.enableSizing);
  if (!dialog.Filter().empty()) native.setNameFilters(NameFiltersOf(dialog.Filter()));
  native.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt()));
  if (!dialog.FileName().empty()) {
    const QFileInfo last(QString::fromStdString(dialog.FileName()));
    native.setDirectory(last.absolutePath());
    native.selectFile(last.fileName());
  }
  const KeyboardReturn keyboard;
  if (native.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = native.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(chosen.front()).toStdString();
}

}  // namespace backend
}  // namespace stickvane::ui
