// The QApplication, its style, tool-tip timings, colours, fonts and regional settings.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/qt/display_check.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/termination_signals.h"

namespace stickvane::ui {

namespace {

HintTimings gHintTimings;
QApplication* gOwnApplication = nullptr;  // nullptr when the host made its own

// Qt reads tool-tip delays and the drop-down behaviour from the style.
class StickvaneStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    switch (hint) {
      case SH_ToolTip_WakeUpDelay:
        return gHintTimings.pauseMs;
      case SH_ComboBox_Popup:
        // A plain list under the box, so it shows as many items as the drop-down count says.
        return 0;
      default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
  }
};

}  // namespace

namespace backend {

void Initialise() {
  // First: a desktop may end the program while Qt still connects to the display.
  qt::CatchTerminationSignals();
  if (QApplication::instance() == nullptr) {
    qt::CheckDisplay();
    // QApplication keeps references to these for its whole life. QT_QPA_PLATFORM still
    // chooses the platform, as for any Qt program.
    static int argc = 1;
    static char programName[] = "stickvane";
    static char* argv[] = {programName, nullptr};
    gOwnApplication = new QApplication(argc, argv);
  }
  QApplication::setQuitOnLastWindowClosed(false);  // the layer decides when the program ends
  qt::InstallInputHold(*qApp);
  // Once the event loop has handled what was waiting, input the X connection brought included.
  static QAbstractEventDispatcher* watched = nullptr;
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
      dispatcher != nullptr && dispatcher != watched) {
    watched = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
      if (Application* application = Application::Instance()) application->BeforeWait();
    });
  }
  if (dynamic_cast<StickvaneStyle*>(QApplication::style()) == nullptr) {
    // Fusion looks the same on every desktop, so the designed sizes hold everywhere.
    QApplication::setStyle(new StickvaneStyle(QStyleFactory::create("Fusion")));
  }
  gHintTimings = HintTimings{};
  qt::WatchTerminationSignals();
}

void Shutdown() {
  qt::StopWatchingTerminationSignals();
  qt::RemoveInputHold();
  // Timers and other objects handed to deleteLater go now, while Qt is still up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete gOwnApplication;
  gOwnApplication = nullptr;
}

void ApplyHintTimings(const HintTimings& timings) {
  gHintTimings = timings;
  qt::RefreshAllHints();
}

char DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  const char separator = point.size() == 1 ? point.front().toLatin1() : '\0';
  return separator != '\0' ? separator : '.';
}

}  // namespace backend

namespace qt {

const HintTimings& CurrentHintTimings() {
  return gHintTimings;
}

QColor ColorOf(Color color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case Color::BtnFace:
      return palette.color(QPalette::Button);
    case Color::Window:
      return palette.color(QPalette::Base);
    case Color::Highlight:
      return palette.color(QPalette::Highlight);
    case Color::Black:
      return Qt::black;
    case Color::White:
      return Qt::white;
  }
  return Qt::black;
}

QFont FontFor(const Font& font) {
  if (font.name == "MS Sans Serif") {
    QFont standIn("Liberation Sans");
    standIn.setStyleHint(QFont::SansSerif);
    // 8 points of the Windows design are 11 pixels at its 96 dots an inch.
    standIn.setPixelSize((font.size * 96 + 36) / 72);
    return standIn;
  }
  QFont chosen(QString::fromStdString(font.name));
  chosen.setPointSize(font.size);
  return chosen;
}

}  // namespace qt
}  // namespace stickvane::ui
