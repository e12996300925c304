// Group boxes: a titled frame; the layer places the children inside it.
#include <QGroupBox>

#include "ui/group_box.h"
#include "ui/qt/qt_parts.h"
#include "ui/qt/widget_peer.h"

namespace stickvane::ui::qt {

namespace {

class GroupBoxPeer : public WidgetPeer {
 public:
  explicit GroupBoxPeer(GroupBox& group) : WidgetPeer(group) {
    auto* widget = new QGroupBox(QString::fromStdString(group.Caption()), ParentWidgetOf(group));
    group_ = widget;
    Attach(widget);
  }

  void SetText(std::string_view text) override {
    if (Widget()) group_->setTitle(QString::fromUtf8(text.data(), std::ssize(text)));
  }

 private:
  QGroupBox* group_;
};

}  // namespace

std::unique_ptr<ControlPeer> CreateGroupBoxPeer(Control& control) {
  return std::make_unique<GroupBoxPeer>(dynamic_cast<GroupBox&>(control));
}

}  // namespace stickvane::ui::qt
