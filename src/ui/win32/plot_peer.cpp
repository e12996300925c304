// Plots: the field in a thin dark frame, faint centre lines and the curve in the highlight
// colour.
#include <windows.h>

#include <vector>

#include "ui/backend.h"
#include "ui/plot.h"
#include "ui/win32/gdi_owners.h"
#include "ui/win32/painted_peer.h"
#include "ui/win32/win32_parts.h"

namespace stickvane::ui::win32 {

namespace {

class PlotPeer : public PaintedPeer {
 public:
  explicit PlotPeer(Plot& plot) : PaintedPeer(plot, kPlotClass), plot_(plot) {}

 protected:
  void Paint(HDC dc, const RECT& client) override {
    FillRect(dc, &client, BrushOf(plot_.GetColor()));
    FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));

    // The curve runs one pixel inside the frame.
    const int left = 1;
    const int top = 1;
    const int width = client.right - 3;
    const int height = client.bottom - 3;
    {
      const PenOwner grid(CreatePen(PS_SOLID, 1, ColorRefOf(clBtnFace)));
      const Selection selection(dc, grid.get());
      Line(dc, left + width / 2, top, left + width / 2, top + height + 1);
      Line(dc, left, top + height / 2, left + width + 1, top + height / 2);
    }

    const auto& points = plot_.Points();
    if (!points.empty()) {
      std::vector<POINT> line;
      line.reserve(points.size());
      for (const PlotPoint& p : points) {
        line.push_back({left + static_cast<LONG>(p.x * width + 0.5),
                        top + height - static_cast<LONG>(p.y * height + 0.5)});
      }
      // Two pixels at 96 dots per inch, thicker as the window grows with the display.
      const PenOwner curve(
          CreatePen(PS_SOLID, MulDiv(2, DpiOf(plot_), 96), ColorRefOf(clHighlight)));
      const Selection selection(dc, curve.get());
      Polyline(dc, line.data(), static_cast<int>(line.size()));
    }
  }

 private:
  static void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  }

  Plot& plot_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreatePlotPeer(Plot& plot) {
  return std::make_unique<win32::PlotPeer>(plot);
}

}  // namespace stickvane::ui::backend
