// Draws the real main window on the Qt backend, page by page, the capture window and the
// response dialog (with some values set), into PNG
// files: stickvane_qt_screenshots [folder] (default: the current folder). A healthy fake system
// stands behind the window, so it shows what it shows after a normal start.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "app/response_form.h"
#include "config/config_file.h"
#include "config/presets.h"
#include "platform/fake/fake_platform.h"
#include "ui/page_control.h"
#include "ui/qt/qt.h"
#include "ui/speed_button.h"

namespace {

bool Save(QWidget* widget, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + ".png");
  if (!widget->grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace stickvane;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const QDir folder(argc > 1 ? argv[1] : ".");
  if (!QDir().mkpath(folder.path())) return 1;

  platform::fake::Reset();
  // Two profiles, one of them for a game that runs, so the Profiles page shows its states.
  QTemporaryDir home;
  const std::filesystem::path profiles =
      std::filesystem::path(home.path().toStdString()) / ".config/stickvane/profiles";
  std::filesystem::create_directories(profiles);
  SaveConfigFile(profiles / "IL-2.exe.qvx", DefaultPreset());
  SaveConfigFile(profiles / "X-Plane-x86_64.qvx", DefaultPreset());
  platform::fake::SetProfilesFolder(profiles);
  platform::fake::StartProcess("/usr/lib/wine/wine64-preloader", {"Z:\\games\\IL-2.exe"});
  platform::fake::StartProcess("/usr/bin/bash", {"bash"});
  ui::Application application;
  SetUpApplication(application);
  ProgramWindows windows(application);
  TfrmMain& frmMain = windows.frmMain;
  TfrmScanKey& frmScanKey = windows.frmScanKey;
  frmMain.Show();
  // The pointer in the middle of the screen, once the hooks are there to see it.
  platform::fake::MovePointer(960, 540);
  // A few ticks, so the test page shows live values, and the first look at the profiles.
  QTest::qWait(1200);

  bool saved = true;
  auto* pages = frmMain.Find<ui::PageControl>("pgxMain");
  for (int i = 0; i < pages->PageCount(); ++i) {
    // As the user picks a page: the test page fills in the moment it is shown.
    pages->UserSelectPage(i);
    QApplication::processEvents();
    const std::string name = std::to_string(i + 1) + "-" + pages->Page(i).Name();
    saved = Save(ui::qt::WidgetOf(frmMain), folder, QString::fromStdString(name)) && saved;
  }
  frmScanKey.Show();
  QApplication::processEvents();
  const std::string next = std::to_string(pages->PageCount() + 1);
  saved =
      Save(ui::qt::WidgetOf(frmScanKey), folder, QString::fromStdString(next + "-frmScanKey")) &&
      saved;
  frmScanKey.Close();

  // The dialog is modal: it is drawn and closed from inside its own loop.
  QTimer::singleShot(0, [&] {
    TfrmResponse& dialog = *frmMain.ResponseForm();
    ResponseSettings shown;
    shown.axes[0] = {10, 15};
    shown.axes[1] = {5, 20, 15};
    shown.axes[2] = {20, 10};
    shown.throttleDeadzone = 5;
    shown.pauseKey = 19;
    shown.stickMode = StickMode::Spring;
    shown.stickReturn = 800;
    shown.stickGain = 150;
    shown.stickSmoothing = 20;
    dialog.Load(shown);
    QApplication::processEvents();
    const std::string last = std::to_string(pages->PageCount() + 2);
    saved = Save(ui::qt::WidgetOf(dialog), folder, QString::fromStdString(last + "-frmResponse")) &&
            saved;
    dialog.CancelButton().UserClick();
  });
  frmMain.Find<ui::SpeedButton>("sbnResponse")->UserClick();
  return saved ? 0 : 1;
}
