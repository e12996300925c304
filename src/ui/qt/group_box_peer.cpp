// Group boxes: a titled frame; the layer places the children inside it.
#include <QGroupBox>

#include "ui/backend.h"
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

}  // namespace stickvane::ui::qt

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateGroupBoxPeer(GroupBox& groupBox) {
  return std::make_unique<qt::GroupBoxPeer>(groupBox);
}

}  // namespace stickvane::ui::backend
