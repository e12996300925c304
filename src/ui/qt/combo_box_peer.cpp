// Drop-down lists: a non-editable QComboBox. Only the user's picks reach the layer.
#include <QComboBox>
#include <QSignalBlocker>

#include "ui/backend.h"
#include "ui/combo_box.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

class ComboBoxPeer : public WidgetPeer {
 public:
  explicit ComboBoxPeer(ComboBox& box) : WidgetPeer(box), box_(box) {
    combo_ = new QComboBox(ParentWidgetOf(box));
    combo_->setEditable(false);
    SetItems(box.Items());
    SetItemIndex(box.ItemIndex());
    StyleChanged();
    SetColor(box.GetColor());
    // activated comes from the user only, the current item picked again included, as the
    // layer expects of a native list.
    QObject::connect(combo_, &QComboBox::activated, [this](int index) {
      if (index >= 0 && index < static_cast<int>(box_.Items().size())) box_.UserSelect(index);
    });
    Attach(combo_);
  }

  void SetItems(const std::vector<std::string>& items) override {
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    for (const std::string& item : items) combo_->addItem(QString::fromStdString(item));
    combo_->setCurrentIndex(-1);
  }

  void SetItemIndex(int index) override {
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(index);
  }

  void SetColor(Color color) override {
    QPalette palette = combo_->palette();
    palette.setColor(QPalette::Base, ColorOf(color));
    combo_->setPalette(palette);
  }

  void StyleChanged() override {
    combo_->setMaxVisibleItems(box_.DropDownCount());
    combo_->setFocusPolicy(box_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  }

 private:
  ComboBox& box_;
  QComboBox* combo_;
};

}  // namespace

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateComboBoxPeer(ComboBox& comboBox) {
  return std::make_unique<qt::ComboBoxPeer>(comboBox);
}

}  // namespace stickvane::ui::backend
