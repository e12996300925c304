// String grids: a QTableWidget without headers; the fixed columns and rows are drawn in the
// button colour, as headers are.
#include <QHeaderView>
#include <QTableWidget>

#include "ui/backend.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"
#include "ui/string_grid.h"

namespace stickvane::ui::qt {

namespace {

class StringGridPeer : public WidgetPeer {
 public:
  explicit StringGridPeer(StringGrid& grid) : WidgetPeer(grid), grid_(grid) {
    table_ = new QTableWidget(ParentWidgetOf(grid));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    // The program writes the cells; the user only reads them.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(false);
    SetColor(grid.GetColor());
    SetGridSize(grid.ColCount(), grid.RowCount());
    Attach(table_);
  }

  void SetGridSize(int cols, int rows) override {
    table_->setColumnCount(cols);
    table_->setRowCount(rows);
    StyleChanged();
  }

  void SetCell(int col, int row, std::string_view text) override {
    if (QTableWidgetItem* item = table_->item(row, col)) {
      item->setText(QString::fromUtf8(text.data(), std::ssize(text)));
    }
  }

  void SetEnabled(bool enabled) override {
    WidgetPeer::SetEnabled(enabled);
    KeepTextReadable();
  }

  void SetColor(Color color) override {
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Base, ColorOf(color));
    table_->setPalette(palette);
    KeepTextReadable();
  }

  void StyleChanged() override {
    QHeaderView& columns = *table_->horizontalHeader();
    QHeaderView& rows = *table_->verticalHeader();
    // The header views' minimum follows their font; the grid's rows are as low as it says.
    columns.setMinimumSectionSize(1);
    rows.setMinimumSectionSize(1);
    columns.setDefaultSectionSize(grid_.DefaultColWidth());
    rows.setDefaultSectionSize(grid_.DefaultRowHeight());
    for (int col = 0; col < grid_.ColCount(); ++col) {
      table_->setColumnWidth(col, grid_.DefaultColWidth());
    }
    for (int row = 0; row < grid_.RowCount(); ++row) {
      table_->setRowHeight(row, grid_.DefaultRowHeight());
    }
    const ScrollBars bars = grid_.ScrollBars();
    table_->setVerticalScrollBarPolicy(bars == ScrollBars::Vertical || bars == ScrollBars::Both
                                           ? Qt::ScrollBarAsNeeded
                                           : Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(bars == ScrollBars::Horizontal || bars == ScrollBars::Both
                                             ? Qt::ScrollBarAsNeeded
                                             : Qt::ScrollBarAlwaysOff);
    table_->setFocusPolicy(grid_.TabStop() && grid_.Enabled() ? Qt::StrongFocus : Qt::NoFocus);
    FillCells();
  }

 private:
  // Every cell an item holding the layer's text, the fixed ones shaded as headers.
  void FillCells() {
    const QBrush fixed(ColorOf(clBtnFace));
    for (int row = 0; row < grid_.RowCount(); ++row) {
      for (int col = 0; col < grid_.ColCount(); ++col) {
        QTableWidgetItem* item = table_->item(row, col);
        if (item == nullptr) {
          item = new QTableWidgetItem;
          item->setFlags(Qt::ItemIsEnabled);
          table_->setItem(row, col, item);
        }
        item->setText(QString::fromStdString(grid_.Cell(col, row)));
        const bool isFixed = col < grid_.FixedCols() || row < grid_.FixedRows();
        item->setBackground(isFixed ? fixed : QBrush());
      }
    }
  }

  // A disabled grid takes no input, yet its values are what the user watches: they keep the
  // colours of an enabled one.
  void KeepTextReadable() {
    QPalette palette = table_->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::Window}) {
      palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    }
    table_->setPalette(palette);
  }

  StringGrid& grid_;
  QTableWidget* table_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateStringGridPeer(StringGrid& stringGrid) {
  return std::make_unique<qt::StringGridPeer>(stringGrid);
}

}  // namespace stickvane::ui::backend
