// Memos: a QPlainTextEdit, one paragraph a line of the control.
#include <QPlainTextEdit>
#include <QScrollBar>

#include "ui/backend.h"
#include "ui/memo.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

Qt::ScrollBarPolicy PolicyOf(bool wanted) {
  // A native memo's scroll bar stays, disabled while all the text fits.
  return wanted ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

class MemoPeer : public WidgetPeer {
 public:
  explicit MemoPeer(Memo& memo) : WidgetPeer(memo), memo_(memo) {
    text_ = new QPlainTextEdit(ParentWidgetOf(memo));
    SetLines(memo.Lines());
    SetColor(memo.GetColor());
    StyleChanged();
    Attach(text_);
  }

  void SetLines(const std::vector<std::string>& lines) override {
    QStringList paragraphs;
    for (const std::string& line : lines) paragraphs << QString::fromStdString(line);
    text_->setPlainText(paragraphs.join('\n'));
  }

  void SetColor(Color color) override {
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, ColorOf(color));
    text_->setPalette(palette);
  }

  void StyleChanged() override {
    text_->setReadOnly(memo_.ReadOnly());
    text_->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const ScrollBars bars = memo_.ScrollBars();
    text_->setVerticalScrollBarPolicy(
        PolicyOf(bars == ScrollBars::Vertical || bars == ScrollBars::Both));
    text_->setHorizontalScrollBarPolicy(
        PolicyOf(bars == ScrollBars::Horizontal || bars == ScrollBars::Both));
    // Out of the Tab order, yet a click still lets the user select and copy.
    text_->setFocusPolicy(memo_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  }

 private:
  Memo& memo_;
  QPlainTextEdit* text_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateMemoPeer(Memo& memo) {
  return std::make_unique<qt::MemoPeer>(memo);
}

}  // namespace stickvane::ui::backend
