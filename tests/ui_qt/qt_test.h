#pragma once
// Real Qt widgets under the offscreen platform: one application object and one form a test,
// shown and active so that keys reach it as they reach a window on a desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/qt/qt.h"

namespace stickvane::ui {

template <class W>
W* WidgetAs(const Control& control) {
  W* widget = dynamic_cast<W*>(qt::WidgetOf(control));
  EXPECT_NE(widget, nullptr) << control.Name();
  return widget;
}

class QtTest : public ::testing::Test {
 protected:
  QtTest() : form("frmTest") {
    form.SetCaption("Test");
    form.SetClientSize(400, 300);
    form.SetShowHint(true);
  }

  // Peers are made on the first Show; the form then takes the keyboard.
  void ShowForm() {
    form.Show();
    QWidget* window = qt::WidgetOf(form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  // Runs act on the next modal window once it is up, from inside its own event loop.
  void WhenModalOpens(std::function<void(QWidget*)> act) {
    poll_ = std::make_unique<QTimer>();
    poll_->setInterval(10);
    QObject::connect(poll_.get(), &QTimer::timeout, [this, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      poll_->stop();
      act(modal);
    });
    poll_->start();
  }

  Application app;
  Form form;  // after app: windows go before the application

 private:
  std::unique_ptr<QTimer> poll_;
};

}  // namespace stickvane::ui
