// String grids: a window of our own drawing the cells straight from the control, header cells
// raised in the button face, one-pixel grid lines, scrolled by whole rows.
#include <windows.h>

#include <algorithm>

#include "ui/backend.h"
#include "ui/string_grid.h"
#include "ui/win32/gdi_owners.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

constexpr int kGridLine = 1;
constexpr int kTextInset = 2;

class StringGridPeer : public WindowPeer {
 public:
  explicit StringGridPeer(StringGrid& grid) : WindowPeer(grid), grid_(grid) {
    CreateChild(kGridClass, ScrollStyle(), WS_EX_CLIENTEDGE);
    UpdateScrollBars();
  }

  void SetBounds(const Rect& bounds) override {
    WindowPeer::SetBounds(bounds);
    UpdateScrollBars();
  }
  void SetGridSize(int /*cols*/, int /*rows*/) override { Changed(); }
  void SetCell(int col, int row, std::string_view /*text*/) override {
    RECT cell = CellRect(col, row);
    InvalidateRect(Handle(), &cell, FALSE);
  }
  void SetColor(Color /*color*/) override { Changed(); }
  void StyleChanged() override {
    const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE) & ~(WS_VSCROLL | WS_HSCROLL);
    SetWindowLongPtrA(Handle(), GWL_STYLE, style | static_cast<LONG_PTR>(ScrollStyle()));
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Changed();
  }

 protected:
  LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_VSCROLL:
        Scroll(LOWORD(wParam));
        return 0;
      case WM_SIZE:
        UpdateScrollBars();
        break;
      default:
        break;
    }
    return CallDefault(message, wParam, lParam);
  }

 private:
  DWORD ScrollStyle() const {
    const ScrollBars bars = grid_.ScrollBars();
    DWORD style = 0;
    if (bars == ScrollBars::Vertical || bars == ScrollBars::Both) style |= WS_VSCROLL;
    if (bars == ScrollBars::Horizontal || bars == ScrollBars::Both) style |= WS_HSCROLL;
    return style;
  }

  // Cells grow with the DPI; the lines between them stay one pixel.
  int RowHeight() const { return Scaled(grid_.DefaultRowHeight(), DpiOf(grid_)); }
  int ColWidth() const { return Scaled(grid_.DefaultColWidth(), DpiOf(grid_)); }
  int RowPitch() const { return RowHeight() + kGridLine; }
  int ColPitch() const { return ColWidth() + kGridLine; }

  // Rows below the fixed ones scroll; the fixed rows stay on top.
  int ScrollableRows() const { return grid_.RowCount() - grid_.FixedRows(); }
  int VisibleScrollRows() const {
    RECT client;
    GetClientRect(Handle(), &client);
    return std::max(0, static_cast<int>(client.bottom) / RowPitch() - grid_.FixedRows());
  }

  int ScreenRow(int row) const { return row < grid_.FixedRows() ? row : row - topRow_; }

  RECT CellRect(int col, int row) const {
    const int x = col * ColPitch();
    const int y = ScreenRow(row) * RowPitch();
    return {x, y, x + ColWidth(), y + RowHeight()};
  }

  void Changed() {
    UpdateScrollBars();
    InvalidateRect(Handle(), nullptr, FALSE);
  }

  void UpdateScrollBars() {
    if (Handle() == nullptr) return;
    const int maxTop = std::max(0, ScrollableRows() - VisibleScrollRows());
    topRow_ = std::clamp(topRow_, 0, maxTop);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, ScrollableRows() - 1);
    info.nPage = static_cast<UINT>(VisibleScrollRows());
    info.nPos = topRow_;
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  }

  void Scroll(WORD request) {
    int top = topRow_;
    switch (request) {
      case SB_LINEUP:
        --top;
        break;
      case SB_LINEDOWN:
        ++top;
        break;
      case SB_PAGEUP:
        top -= std::max(1, VisibleScrollRows());
        break;
      case SB_PAGEDOWN:
        top += std::max(1, VisibleScrollRows());
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(Handle(), SB_VERT, &info);
        top = info.nTrackPos;
        break;
      }
      default:
        return;
    }
    topRow_ = top;
    Changed();
  }

  void Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    RECT client;
    GetClientRect(Handle(), &client);
    // The lines show through the one-pixel gaps between the cells.
    FillRect(dc, &client, BrushOf(grid_.GetColor()));
    const Selection font(dc, FontOf(grid_));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const int lastX = grid_.ColCount() * ColPitch();
    for (int row = 0; row < grid_.RowCount(); ++row) {
      if (row >= grid_.FixedRows() && row < topRow_ + grid_.FixedRows()) continue;
      const RECT first = CellRect(0, row);
      if (first.top >= client.bottom) break;
      RECT line{0, first.bottom, lastX, first.bottom + kGridLine};
      FillRect(dc, &line, GetSysColorBrush(COLOR_BTNFACE));
      for (int col = 0; col < grid_.ColCount(); ++col) {
        RECT cell = CellRect(col, row);
        if (cell.left >= client.right) break;
        RECT gap{cell.right, cell.top, cell.right + kGridLine, cell.bottom + kGridLine};
        FillRect(dc, &gap, GetSysColorBrush(COLOR_BTNFACE));
        const bool fixed = col < grid_.FixedCols() || row < grid_.FixedRows();
        if (fixed) {
          FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
          RECT edge = cell;
          DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
        }
        RECT text = cell;
        text.left += Scaled(kTextInset, DpiOf(grid_));
        text.top += Scaled(kTextInset, DpiOf(grid_));
        DrawTextA(dc, grid_.Cell(col, row).c_str(), -1, &text,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
      }
    }
    EndPaint(Handle(), &paint);
  }

  StringGrid& grid_;
  int topRow_ =
      0;  // the first scrollable row shown, counted from the first one below the fixed rows
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateStringGridPeer(StringGrid& stringGrid) {
  return std::make_unique<win32::StringGridPeer>(stringGrid);
}

}  // namespace stickvane::ui::backend
