// Single-line edits: a QLineEdit whose typed characters pass the control's key filter first.
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/backend.h"
#include "ui/edit.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

constexpr char kBackspace = 8;

class EditWidget : public QLineEdit {
 public:
  EditWidget(Edit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      // Keys that type no character reach the widget untouched, except the vertical arrows,
      // which step the attached spinner.
      case Qt::Key_Up:
        edit_.UserPressArrowUp();
        return;
      case Qt::Key_Down:
        edit_.UserPressArrowDown();
        return;
      case Qt::Key_Delete:
        // X gives Delete the text "\x7f", but like the arrows it types no character.
        QLineEdit::keyPressEvent(event);
        return;
      case Qt::Key_Backspace:
        // Qt gives Backspace no text; the filter sees it as character 8 all the same.
        FilterAndType(event, kBackspace);
        return;
      default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    // The filter speaks the layer's 8-bit characters; one beyond Latin-1 shows as '?'.
    const char16_t unit = text.front().unicode();
    FilterAndType(event, unit < 256 ? static_cast<char>(unit) : '?');
  }

 private:
  void FilterAndType(QKeyEvent* event, char typed) {
    const char kept = edit_.FilterKey(typed);
    if (kept == '\0') {
      event->accept();
      return;
    }
    if (kept == typed) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    // The filter put another character in its place.
    if (kept == kBackspace) {
      backspace();
    } else if (static_cast<unsigned char>(kept) >= 32 && kept != 127) {
      insert(QString(QChar::fromLatin1(kept)));
    }
    event->accept();
  }

  Edit& edit_;
};

class EditPeer : public WidgetPeer {
 public:
  explicit EditPeer(Edit& edit) : WidgetPeer(edit), edit_(edit) {
    line_ = new EditWidget(edit, ParentWidgetOf(edit));
    line_->setText(QString::fromStdString(edit.Text()));
    SetSelection(edit.SelStart(), edit.SelLength());
    SetColor(edit.GetColor());
    StyleChanged();
    // textEdited comes from the user only: typing, deleting, pasting, undoing.
    QObject::connect(line_, &QLineEdit::textEdited, [this](const QString& text) {
      edit_.UserChangeText(text.toStdString(), line_->cursorPosition());
    });
    Attach(line_);
  }

  void SetText(std::string_view text) override {
    const QSignalBlocker quiet(line_);
    line_->setText(QString::fromUtf8(text.data(), std::ssize(text)));
  }

  void SetSelection(int start, int length) override {
    const QSignalBlocker quiet(line_);
    if (length > 0) {
      line_->setSelection(start, length);
    } else {
      line_->setCursorPosition(start);
    }
  }

  void SetColor(Color color) override {
    QPalette palette = line_->palette();
    palette.setColor(QPalette::Base, ColorOf(color));
    line_->setPalette(palette);
  }

  void StyleChanged() override {
    line_->setFocusPolicy(edit_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  }

 private:
  Edit& edit_;
  EditWidget* line_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateEditPeer(Edit& edit) {
  return std::make_unique<qt::EditPeer>(edit);
}

}  // namespace stickvane::ui::backend
