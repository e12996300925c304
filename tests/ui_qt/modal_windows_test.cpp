// Message boxes and file dialogs as the user meets them, driven from inside their modal loop.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "qt_test.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace stickvane::ui {
namespace {

using QtModalTest = QtTest;

TEST_F(QtModalTest, MessageBoxHasTheCaptionTextIconAndOneOkButton) {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  bool hasParent = true;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->buttons().size();
    hasParent = box->parentWidget() != nullptr;
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessageBox("Cannot load libHook.so\nProgram is closing", "Warning!", MessageIcon::Warning);
  EXPECT_EQ(title, "Warning!");
  EXPECT_EQ(text, "Cannot load libHook.so\nProgram is closing");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(buttons, 1);
  EXPECT_FALSE(hasParent);
}

class QtFileDialogTest : public QtTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QFile existing(Path("last.qvx"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }

  QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

  // Executes the dialog; the user types name and accepts, or cancels when name is empty.
  bool Execute(FileDialog& dialog, const QString& name) {
    WhenModalOpens([this, name](QWidget* modal) {
      seen = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(seen, nullptr);
      filters = seen->nameFilters();
      suffix = seen->defaultSuffix();
      fileMode = seen->fileMode();
      acceptMode = seen->acceptMode();
      confirmsOverwrite = !seen->testOption(QFileDialog::DontConfirmOverwrite);
      startFolder = seen->directory().absolutePath();
      if (name.isEmpty()) {
        seen->reject();
        return;
      }
      seen->selectFile(name);
      static_cast<QDialog*>(seen)->accept();  // QFileDialog's own accept is protected
      // A question in front of the dialog would leave it open: give up rather than hang.
      if (seen->isVisible()) seen->reject();
    });
    return dialog.Execute();
  }

  QTemporaryDir folder;
  QFileDialog* seen = nullptr;
  QStringList filters;
  QString suffix;
  QFileDialog::FileMode fileMode = QFileDialog::Directory;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
  bool confirmsOverwrite = true;
  QString startFolder;
};

// As the program sets up its two dialogs.
void SetUpConfigDialog(FileDialog& dialog, const std::string& lastName) {
  const FileDialogKind kind = dialog.Kind();
  dialog.SetFilter("Qorvix Configs (*.qvx)|*.qvx");
  dialog.SetDefaultExt("qvx");
  FileDialogOptions options;
  options.fileMustExist = kind == FileDialogKind::Open;
  dialog.SetOptions(options);
  dialog.SetFileName(lastName);
}

TEST_F(QtFileDialogTest, OpenChoosesAnExistingFileFromTheLastFolder) {
  FileDialog dialog("dlgOpen", FileDialogKind::Open);
  SetUpConfigDialog(dialog, Path("last.qvx").toStdString());
  EXPECT_TRUE(Execute(dialog, "last.qvx"));
  EXPECT_EQ(dialog.FileName(), Path("last.qvx").toStdString());
  EXPECT_EQ(filters, QStringList{"Qorvix Configs (*.qvx)"});
  EXPECT_EQ(suffix, "qvx");
  EXPECT_EQ(fileMode, QFileDialog::ExistingFile);
  EXPECT_EQ(acceptMode, QFileDialog::AcceptOpen);
  EXPECT_EQ(startFolder, QDir(folder.path()).absolutePath());
}

TEST_F(QtFileDialogTest, SaveAddsTheExtensionAndOverwritesWithoutAsking) {
  const struct {
    const char* typed;
    const char* chosen;
  } cases[] = {{"fresh", "fresh.qvx"}, {"last.qvx", "last.qvx"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FileDialog dialog("dlgSave", FileDialogKind::Save);
    SetUpConfigDialog(dialog, Path("last.qvx").toStdString());
    EXPECT_TRUE(Execute(dialog, c.typed));
    EXPECT_EQ(dialog.FileName(), Path(c.chosen).toStdString());
    EXPECT_EQ(fileMode, QFileDialog::AnyFile);
    EXPECT_EQ(acceptMode, QFileDialog::AcceptSave);
    EXPECT_FALSE(confirmsOverwrite);
  }
}

TEST_F(QtFileDialogTest, CancelKeepsTheLastName) {
  FileDialog dialog("dlgSave", FileDialogKind::Save);
  SetUpConfigDialog(dialog, Path("last.qvx").toStdString());
  EXPECT_FALSE(Execute(dialog, ""));
  EXPECT_EQ(dialog.FileName(), Path("last.qvx").toStdString());
}

}  // namespace
}  // namespace stickvane::ui
