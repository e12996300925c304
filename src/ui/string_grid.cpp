#include "ui/string_grid.h"

#include <algorithm>
#include <stdexcept>

namespace stickvane::ui {

StringGrid::StringGrid(std::string name)
    : Control(std::move(name), clWindow), cells_(static_cast<std::size_t>(colCount_ * rowCount_)) {
  SetTabStop(true);
}

void StringGrid::SetSize(int cols, int rows) {
  if (cols <= fixedCols_ || rows <= fixedRows_) {
    throw std::invalid_argument("StringGrid: fixed cells would fill " + Name());
  }
  std::vector<std::string> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
  for (int row = 0; row < std::min(rows, rowCount_); ++row) {
    for (int col = 0; col < std::min(cols, colCount_); ++col) {
      cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
            static_cast<std::size_t>(col)] = std::move(cells_[IndexOf(col, row)]);
    }
  }
  cells_ = std::move(cells);
  colCount_ = cols;
  rowCount_ = rows;
  if (Peer()) Peer()->SetGridSize(colCount_, rowCount_);
}

void StringGrid::SetFixed(int cols, int rows) {
  if (cols < 0 || rows < 0 || cols >= colCount_ || rows >= rowCount_) {
    throw std::invalid_argument("StringGrid: fixed cells would fill " + Name());
  }
  fixedCols_ = cols;
  fixedRows_ = rows;
  if (Peer()) Peer()->StyleChanged();
}

void StringGrid::SetScrollBars(ui::ScrollBars scrollBars) {
  if (scrollBars_ == scrollBars) return;
  scrollBars_ = scrollBars;
  if (Peer()) Peer()->StyleChanged();
}

void StringGrid::SetStyle(int& value, int to) {
  if (value == to) return;
  value = to;
  if (Peer()) Peer()->StyleChanged();
}

std::size_t StringGrid::IndexOf(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) {
    throw std::out_of_range("StringGrid: no cell (" + std::to_string(col) + ", " +
                            std::to_string(row) + ") in " + Name());
  }
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
         static_cast<std::size_t>(col);
}

const std::string& StringGrid::Cell(int col, int row) const {
  return cells_[IndexOf(col, row)];
}

void StringGrid::SetCell(int col, int row, std::string text) {
  std::string& cell = cells_[IndexOf(col, row)];
  if (cell == text) return;
  cell = std::move(text);
  if (Peer()) Peer()->SetCell(col, row, cell);
}

}  // namespace stickvane::ui
