// The application's loop, timers through it, the close box and the regional separator.
#include <QLocale>

#include "qt_test.h"
#include "ui/backend.h"
#include "ui/timer.h"

namespace stickvane::ui {
namespace {

using QtLoopTest = QtTest;

TEST_F(QtLoopTest, TicksArriveUntilTheTimerStopsItselfFromItsOwnTick) {
  Timer timer;
  timer.SetInterval(5);
  int ticks = 0;
  timer.SetOnTimer([&](Component*) {
    if (++ticks == 3) timer.SetEnabled(false);
  });
  for (int i = 0; i < 1000 && ticks < 3; ++i) app.WaitMessage();
  EXPECT_EQ(ticks, 3);
  QTest::qWait(30);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer.Running());
}

TEST_F(QtLoopTest, ClosingTheMainFormEndsTheLoop) {
  app.SetMainForm(&form);
  Timer timer;
  timer.SetInterval(5);
  // From inside the running loop, as the user's click on the close box would come.
  timer.SetOnTimer([this](Component*) { qt::WidgetOf(form)->close(); });
  app.Run();
  EXPECT_TRUE(app.Terminated());
}

TEST_F(QtLoopTest, ClosingAnotherFormHidesIt) {
  Form other("frmOther");
  other.SetBorder(FormBorder::None);
  other.SetStayOnTop(true);
  other.SetClientSize(200, 100);
  app.SetMainForm(&form);
  other.Show();
  QWidget* window = qt::WidgetOf(other);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  window->close();
  EXPECT_FALSE(other.Visible());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(QtLoopTest, DecimalSeparatorFollowsTheLocale) {
  const QLocale saved;
  for (const auto& [language, separator] :
       {std::pair{QLocale::English, '.'}, std::pair{QLocale::German, ','}}) {
    QLocale::setDefault(QLocale(language));
    EXPECT_EQ(backend::DecimalSeparator(), separator);
  }
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace stickvane::ui
