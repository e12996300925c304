#include "ui/control.h"

#include <algorithm>

#include "ui/create_peer.h"

namespace stickvane::ui {

Control::Control(std::string name, Color color) : Component(std::move(name)), color_(color) {}

Control::~Control() {
  // Native children go before their native parent, which some toolkits would delete for us.
  children_.clear();
  peer_.reset();
}

void Control::Adopt(std::unique_ptr<Control> child) {
  child->parent_ = this;
  Control& added = *child;
  children_.push_back(std::move(child));
  if (added.align_ != Align::None) added.ApplyBounds(added.bounds_);
  if (peer_) added.CreatePeers();
}

Control* Control::FindControl(std::string_view name) {
  if (Name() == name) return this;
  for (auto& child : children_) {
    if (Control* found = child->FindControl(name)) return found;
  }
  return nullptr;
}

Rect Control::Aligned(const Rect& requested) const {
  if (align_ == Align::None || parent_ == nullptr) return requested;
  const Rect area = parent_->AlignArea();
  switch (align_) {
    case Align::Top:
      return {area.left, area.top, area.width, requested.height};
    case Align::Bottom:
      return {area.left, area.top + area.height - requested.height, area.width, requested.height};
    case Align::Left:
      return {area.left, area.top, requested.width, area.height};
    case Align::Right:
      return {area.left + area.width - requested.width, area.top, requested.width, area.height};
    case Align::Client:
      return area;
    case Align::None:
      break;
  }
  return requested;
}

void Control::ApplyBounds(const Rect& requested) {
  Rect bounds = Aligned(
      {requested.left, requested.top, std::max(requested.width, 0), std::max(requested.height, 0)});
  if (bounds == bounds_) return;
  const bool resized = bounds.width != bounds_.width || bounds.height != bounds_.height;
  bounds_ = bounds;
  if (peer_) peer_->SetBounds(bounds_);
  if (resized) RealignChildren();
}

void Control::SetBounds(int left, int top, int width, int height) {
  ApplyBounds({left, top, width, height});
}

void Control::RealignChildren() {
  for (auto& child : children_) {
    if (child->align_ != Align::None) child->ApplyBounds(child->bounds_);
  }
}

void Control::SetAlign(Align align) {
  align_ = align;
  ApplyBounds(bounds_);
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (peer_) peer_->SetVisible(visible_);
}

bool Control::ShowingInForm() const {
  for (const Control* control = this; control->parent_ != nullptr; control = control->parent_) {
    if (!control->visible_) return false;
  }
  return true;
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (peer_) peer_->SetEnabled(enabled_);
}

void Control::SetHint(std::string hint) {
  if (hint_ == hint) return;
  hint_ = std::move(hint);
  if (peer_) peer_->SetHint(hint_);
}

void Control::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  if (peer_) peer_->SetColor(color_);
}

void Control::SetTabStop(bool tabStop) {
  if (tabStop_ == tabStop) return;
  tabStop_ = tabStop;
  if (peer_) peer_->StyleChanged();
}

void Control::CreatePeers() {
  if (!peer_) peer_ = CreatePeer(*this);
  for (auto& child : children_) child->CreatePeers();
}

}  // namespace stickvane::ui
