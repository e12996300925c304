// The floor of any Qt program that ticks: one window and one empty 50 ms timer.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(600, 400);
  window.setWindowTitle("Qt timer window");
  window.show();
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [] {});
  timer.start(50);
  return application.exec();
}
