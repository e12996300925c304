#pragma once
// The native side of one control. A control calls its peer whenever program code changes state
// the peer shows; the peer feeds user actions back through the control's User... methods. Every
// setter does nothing by default, so a peer overrides only what its native widget shows.
// Settings that are fixed at creation (styles, read-only, drop-down count, alignment) are read
// from the control when the peer is created; StyleChanged asks the peer to read them again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace stickvane::ui {

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;

  virtual void SetBounds(const Rect& /*bounds*/) {}
  virtual void SetVisible(bool /*visible*/) {}
  virtual void SetEnabled(bool /*enabled*/) {}
  virtual void SetHint(std::string_view /*hint*/) {}
  // The caption of a form, label, button, group box, panel or page; the text of an edit.
  virtual void SetText(std::string_view /*text*/) {}
  virtual void SetColor(Color /*color*/) {}
  virtual void SetFont(const Font& /*font*/) {}
  virtual void SetSelection(int /*start*/, int /*length*/) {}
  virtual void SetItems(const std::vector<std::string>& /*items*/) {}
  virtual void SetItemIndex(int /*index*/) {}
  virtual void SetRange(int /*min*/, int /*max*/) {}
  virtual void SetPosition(int /*position*/) {}
  virtual void SetLines(const std::vector<std::string>& /*lines*/) {}
  virtual void SetGridSize(int /*cols*/, int /*rows*/) {}
  virtual void SetCell(int /*col*/, int /*row*/, std::string_view /*text*/) {}
  virtual void SetActivePage(int /*index*/) {}
  virtual void SetBevels(BevelCut /*inner*/, BevelCut /*outer*/) {}
  virtual void StyleChanged() {}
  // A form's whole window on the screen, frame and title bar included, in the layer's units
  // (not a scaled display's pixels); nothing where the peer cannot tell (no native window yet).
  virtual std::optional<Rect> FrameBounds() const { return std::nullopt; }
  // The part of the screen this form is on that windows may take (without task bars and
  // docks), in the same units; nothing where the peer cannot tell.
  virtual std::optional<Rect> WorkArea() const { return std::nullopt; }
};

}  // namespace stickvane::ui
