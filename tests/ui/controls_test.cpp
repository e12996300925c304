// The control tree: ownership and lookup, alignment inside bevelled panels, pages, grids.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/string_grid.h"

namespace stickvane::ui {
namespace {

TEST(ControlTree, FindsControlsByNameAtAnyDepth) {
  Form form("frmMain");
  auto& pages = form.Add<PageControl>("pgxMain");
  auto& page = pages.AddPage("tabTest", "Test Joystick");
  auto& group = page.Add<GroupBox>("grpJoyVisual");
  auto& panel = group.Add<Panel>("pnlXY");
  panel.Add<Shape>("shpJoy");

  EXPECT_EQ(form.Find<Shape>("shpJoy")->Parent(), &panel);
  EXPECT_EQ(form.Find<Panel>("pnlXY"), &panel);
  EXPECT_EQ(form.Find<Label>("pnlXY"), nullptr);  // found, but not a label
  EXPECT_EQ(form.FindControl("nothing"), nullptr);
  EXPECT_EQ(form.FindControl("frmMain"), &form);
}

TEST(ControlTree, NegativeSizesBecomeZero) {
  Shape shape("shpYaw");
  shape.SetBounds(3, 4, -6, -1);
  EXPECT_EQ(shape.Bounds(), (Rect{3, 4, 0, 0}));
}

// The throttle and yaw bars: aligned shapes inside 1-pixel raised and lowered bevels, resized
// at run time.
TEST(Alignment, AlignedShapesStayInsideTheBevels) {
  Panel throttle("pnlThrottle");
  throttle.SetBounds(5, 15, 10, 200);
  throttle.SetBevelInner(BevelCut::Raised);
  throttle.SetBevelOuter(BevelCut::Lowered);
  auto& bar = throttle.Add<Shape>("shpThrottle");
  bar.SetAlign(Align::Bottom);
  bar.SetHeight(98);
  EXPECT_EQ(bar.Bounds(), (Rect{2, 100, 6, 98}));
  bar.SetHeight(196);
  EXPECT_EQ(bar.Bounds(), (Rect{2, 2, 6, 196}));
  bar.SetHeight(0);
  EXPECT_EQ(bar.Bounds(), (Rect{2, 198, 6, 0}));

  Panel yaw("pnlYaw");
  yaw.SetBounds(15, 215, 200, 10);
  auto& yawBar = yaw.Add<Shape>("shpYaw");
  yawBar.SetAlign(Align::Left);
  yawBar.SetWidth(98);
  EXPECT_EQ(yawBar.Bounds(), (Rect{1, 1, 98, 8}));  // one raised outer bevel by default
  yaw.SetBevelInner(BevelCut::Raised);
  EXPECT_EQ(yawBar.Bounds(), (Rect{2, 2, 98, 6}));
}

TEST(Alignment, ClientAlignedChildOfAGroupBoxLeavesItsCaptionFree) {
  GroupBox group("grpMouse");
  group.SetBounds(0, 0, 185, 344);
  auto& grid = group.Add<StringGrid>("sgrdMouseTest");
  grid.SetAlign(Align::Client);
  EXPECT_EQ(grid.Bounds(), (Rect{2, 15, 181, 327}));
}

TEST(PageControlTest, OnlyTheActivePageShowsAndPagesFillThePageArea) {
  Form form("frmMain");
  auto& pages = form.Add<PageControl>("pgxMain");
  pages.SetBounds(0, 0, 600, 375);
  auto& first = pages.AddPage("tabHorisontal", "Mouse Horisontal");
  auto& about = pages.AddPage("tabAbout", "About");
  auto& button = first.Add<Panel>("pnl");

  EXPECT_EQ(pages.ActivePage(), &first);
  EXPECT_EQ(first.Width(), 592);
  EXPECT_EQ(about.Height(), 344);
  EXPECT_TRUE(button.ShowingInForm());

  pages.SetActivePage(about);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_TRUE(about.Visible());
  EXPECT_FALSE(button.ShowingInForm());

  TabSheet stranger("tabStranger");
  EXPECT_THROW(pages.SetActivePage(stranger), std::invalid_argument);
  EXPECT_THROW(pages.SetActivePageIndex(2), std::out_of_range);
  EXPECT_EQ(pages.ActivePage(), &about);
}

TEST(StringGridTest, CellsSurviveResizingAndStayInsideTheGrid) {
  StringGrid grid("sgrdMouseTest");
  grid.SetSize(2, 19);
  grid.SetFixedRows(0);
  grid.SetCell(0, 18, "Last Key Code");
  grid.SetCell(1, 0, "640");
  grid.SetRowCount(20);
  EXPECT_EQ(grid.Cell(0, 18), "Last Key Code");
  EXPECT_EQ(grid.Cell(1, 0), "640");
  EXPECT_EQ(grid.Cell(1, 19), "");

  EXPECT_THROW(grid.SetCell(2, 0, "x"), std::out_of_range);
  EXPECT_THROW(grid.SetCell(0, 20, "x"), std::out_of_range);
  EXPECT_THROW((void)grid.Cell(-1, 0), std::out_of_range);
  EXPECT_THROW(grid.SetColCount(1), std::invalid_argument);  // the fixed column would fill it
}

}  // namespace
}  // namespace stickvane::ui
