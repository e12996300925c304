#pragma once
// The base of every visible control: name, parent, bounds, visibility, hint, colour and the
// children it owns. Children are created through Add<T>(name) and live as long as their parent.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/component.h"
#include "ui/control_peer.h"
#include "ui/types.h"

namespace stickvane::ui {

class Control : public Component {
 public:
  explicit Control(std::string name, Color color = clBtnFace);
  ~Control() override;

  template <class T>
  T& Add(std::string name) {
    auto child = std::make_unique<T>(std::move(name));
    T& added = *child;
    Adopt(std::move(child));
    return added;
  }

  Control* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }

  // Depth-first, this control included; nullptr when no control has the name.
  Control* FindControl(std::string_view name);
  template <class T>
  T* Find(std::string_view name) {
    return dynamic_cast<T*>(FindControl(name));
  }

  const Rect& Bounds() const { return bounds_; }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  // Negative sizes are taken as 0. An aligned control keeps only the size its alignment leaves
  // to it and takes the rest from its parent's alignment area.
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  Align GetAlign() const { return align_; }
  void SetAlign(Align align);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible itself and inside visible parents up to its form (the form's own state not counted).
  bool ShowingInForm() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);

  Color GetColor() const { return color_; }
  void SetColor(Color color);

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);

  ControlPeer* Peer() const { return peer_.get(); }
  // Gives this control and its children their native peers, parents first; a control that has a
  // peer keeps it. New children of a control with a peer get theirs when added.
  void CreatePeers();

 protected:
  // The part of the control that aligned children share; panels leave out their bevels.
  virtual Rect AlignArea() const { return Rect{0, 0, Width(), Height()}; }
  // For controls whose alignment area depends on more than their size.
  void RealignChildren();

 private:
  void Adopt(std::unique_ptr<Control> child);
  Rect Aligned(const Rect& requested) const;
  void ApplyBounds(const Rect& requested);

  Control* parent_ = nullptr;
  std::vector<std::unique_ptr<Control>> children_;
  Rect bounds_;
  Align align_ = Align::None;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  std::string hint_;
  Color color_;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace stickvane::ui
