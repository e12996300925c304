#pragma once
// A grid of text cells; the first FixedCols columns and FixedRows rows are drawn as headers.
#include <string>
#include <vector>

#include "ui/control.h"

namespace stickvane::ui {

class StringGrid : public Control {
 public:
  explicit StringGrid(std::string name);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Keeps the cells that remain inside; throws std::invalid_argument when the fixed columns or
  // rows would no longer leave one ordinary column or row.
  void SetSize(int cols, int rows);
  void SetColCount(int cols) { SetSize(cols, rowCount_); }
  void SetRowCount(int rows) { SetSize(colCount_, rows); }

  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixed(int cols, int rows);
  void SetFixedCols(int cols) { SetFixed(cols, fixedRows_); }
  void SetFixedRows(int rows) { SetFixed(fixedCols_, rows); }

  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int width) { SetStyle(defaultColWidth_, width); }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height) { SetStyle(defaultRowHeight_, height); }
  ui::ScrollBars ScrollBars() const { return scrollBars_; }
  void SetScrollBars(ui::ScrollBars scrollBars);

  // Throw std::out_of_range outside the grid.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);

 private:
  std::size_t IndexOf(int col, int row) const;
  void SetStyle(int& value, int to);

  int colCount_ = 5;
  int rowCount_ = 5;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  ui::ScrollBars scrollBars_ = ui::ScrollBars::Both;
  std::vector<std::string> cells_;  // row by row
};

}  // namespace stickvane::ui
