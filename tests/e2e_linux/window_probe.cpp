// The test build's view of its own window, for the shell tests that play the user with xdotool:
// where to click (screen positions of the tabs and define buttons) and what the window holds
// (active page, capture window on show, every assignment caption, the saved form of the
// settings). Lines:
//   page <index>
//   capturing <0|1>
//   tab <index> <x> <y>
//   slot <cell> <x> <y> <caption>
//   settings <the 121 values as one line>
//   joystick <what the test page shows for roll>
//   response-button <x> <y>
//   response <0|1>               the response dialog on show
//   response-slot <x> <y> <caption>   its pause key slot, once the dialog has been made
//   response-ok <x> <y>
//   active <title>               the window Qt gives the keyboard to, empty for none
#include "window_probe.h"

#include <QApplication>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/main_form.h"
#include "app/response_form.h"
#include "config/config_file.h"
#include "ui/application.h"
#include "ui/qt/qt.h"
#include "ui/qt/widget_peer.h"
#include "ui/string_grid.h"

namespace stickvane::test {

namespace {

QWidget* TopLevelTitled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowTitle() == title) return widget;
  }
  return nullptr;
}

// "x y" on the screen, "-1 -1" while the control is not on show.
std::string CentreOf(const ui::Control& control) {
  const auto* peer = dynamic_cast<const ui::qt::WidgetPeer*>(control.Peer());
  QPoint centre(-1, -1);
  if (peer && peer->Widget() && peer->Widget()->isVisible())
    centre = peer->Widget()->mapToGlobal(peer->Widget()->rect().center());
  return std::to_string(centre.x()) + " " + std::to_string(centre.y());
}

}  // namespace

void WriteWindowState() {
  // Once: the tick asks twenty times a second, and the environment does not change.
  static const char* const path = std::getenv("STICKVANE_E2E_WINDOW");
  ui::Application* application = ui::Application::Instance();
  if (path == nullptr || application == nullptr) return;
  // Reports stop while the joystick is paused or frozen; the window goes on changing.
  static QTimer* const refresh = [] {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] { WriteWindowState(); });
    timer->start(100);
    return timer;
  }();
  static_cast<void>(refresh);
  auto* form = dynamic_cast<TfrmMain*>(application->MainForm());
  // The caption changes while a game's profile is in force.
  QWidget* window = form != nullptr ? ui::qt::WidgetOf(*form) : nullptr;
  if (form == nullptr || window == nullptr) return;
  const auto* tabs = window->findChild<QTabBar*>();
  const QWidget* capture = TopLevelTitled("Assign joystick button...");

  std::string text;
  text += "caption " + window->windowTitle().toStdString() + "\n";
  text += "page " + std::to_string(tabs ? tabs->currentIndex() : -1) + "\n";
  text += std::string("capturing ") + (capture && capture->isVisible() ? "1" : "0") + "\n";
  for (int i = 0; tabs && i < tabs->count(); ++i) {
    const QPoint centre = tabs->mapToGlobal(tabs->tabRect(i).center());
    text += "tab " + std::to_string(i) + " " + std::to_string(centre.x()) + " " +
            std::to_string(centre.y()) + "\n";
  }
  for (int cell = 0; cell < kAssignmentSlotCount; ++cell) {
    const ui::SpeedButton& button = form->DefineButton(cell);
    text += "slot " + std::to_string(cell) + " " + CentreOf(button) + " " + button.Caption() + "\n";
  }
  std::string settings = FormatConfig(form->ReadSettings());
  for (char& c : settings) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  text += "settings " + settings + "\n";
  if (const auto* grid = form->Find<ui::StringGrid>("sgrdJoyTest")) {
    text += "joystick " + grid->Cell(1, 0) + "\n";
  }
  if (const auto* button = form->Find<ui::SpeedButton>("sbnResponse")) {
    text += "response-button " + CentreOf(*button) + "\n";
  }
  const TfrmResponse* response = form->ResponseForm();
  text += std::string("response ") + (response && response->Visible() ? "1" : "0") + "\n";
  if (response != nullptr) {
    text += "response-slot " + CentreOf(response->PauseSlot()) + " " +
            response->PauseSlot().Caption() + "\n";
    text += "response-ok " + CentreOf(response->OkButton()) + "\n";
  }

  const QWidget* active = QApplication::activeWindow();
  text +=
      "active " + (active != nullptr ? active->windowTitle().toStdString() : std::string()) + "\n";

  const std::string partial = std::string(path) + ".partial";
  std::FILE* file = std::fopen(partial.c_str(), "w");
  if (file == nullptr) return;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) == 0 && written) std::rename(partial.c_str(), path);
}

}  // namespace stickvane::test
