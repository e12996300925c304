#include "ui/form.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "ui/application.h"
#include "ui/speed_button.h"

namespace stickvane::ui {

Form::Form(std::string name) : CaptionedControl(std::move(name)) {
  SetVisible(false);
}

void Form::SetBorder(FormBorder border) {
  if (border_ == border) return;
  border_ = border;
  if (Peer()) Peer()->StyleChanged();
}

void Form::SetStayOnTop(bool stayOnTop) {
  if (stayOnTop_ == stayOnTop) return;
  stayOnTop_ = stayOnTop;
  if (Peer()) Peer()->StyleChanged();
}

void Form::SetFont(ui::Font font) {
  if (font_ == font) return;
  font_ = std::move(font);
  if (Peer()) Peer()->SetFont(font_);
}

void Form::SetShowHint(bool showHint) {
  if (showHint_ == showHint) return;
  showHint_ = showHint;
  if (Peer()) Peer()->StyleChanged();
}

Rect Form::FrameBounds() const {
  if (Peer()) {
    if (const auto frame = Peer()->FrameBounds()) return *frame;
  }
  return Bounds();
}

void Form::Show() {
  // First, so that the window system can tell how large this window's frame is.
  CreatePeers();
  if (!placed_ && position_ == FormPosition::MainFormCenter) {
    const Application* application = Application::Instance();
    const Form* mainForm = application ? application->MainForm() : nullptr;
    if (mainForm != nullptr && mainForm != this) {
      // Centre on centre, each window with its frame, so a title bar does not push it off.
      const Rect main = mainForm->FrameBounds();
      const Rect own = FrameBounds();
      int left = main.left + (main.width - own.width) / 2;
      int top = main.top + (main.height - own.height) / 2;
      // Moved in where centring would put part of it off the main form's screen (a main form
      // in a corner), its title bar first.
      const std::optional<Rect> area =
          mainForm->Peer() ? mainForm->Peer()->WorkArea() : std::nullopt;
      if (area) {
        left = std::max(area->left, std::min(left, area->left + area->width - own.width));
        top = std::max(area->top, std::min(top, area->top + area->height - own.height));
      }
      SetBounds(left, top, Width(), Height());
    }
  }
  placed_ = true;
  SetVisible(true);
}

void Form::UserCancel() {
  const Application* application = Application::Instance();
  if (application != nullptr && application->MainForm() == this) return;
  Close();
}

bool Form::ShowModal(Form& owner) {
  Application& application = *Application::Instance();
  accepted_ = false;
  modalOwner_ = &owner;
  owner.SetEnabled(false);
  Show();
  while (Visible() && !application.Terminated()) application.WaitMessage();
  if (modalOwner_ != nullptr) std::exchange(modalOwner_, nullptr)->SetEnabled(true);
  return accepted_ && !application.Terminated();
}

void Form::CloseAccepted() {
  accepted_ = true;
  Close();
}

void Form::Close() {
  // The owner takes input again before this window goes, so the system hands the activation
  // back to it; hidden first, no window of the program would be active.
  if (modalOwner_ != nullptr) std::exchange(modalOwner_, nullptr)->SetEnabled(true);
  if (OnClose) OnClose(this);
  Application* application = Application::Instance();
  if (application != nullptr && application->MainForm() == this) {
    application->Terminate();
  } else {
    Hide();
  }
}

namespace {

SpeedButton* FindAcceleratorButton(Control& control, char letter) {
  for (auto& child : control.Children()) {
    if (!child->Visible() || !child->Enabled()) continue;
    if (auto* button = dynamic_cast<SpeedButton*>(child.get())) {
      if (AcceleratorOf(button->Caption()) == letter) return button;
    }
    if (SpeedButton* found = FindAcceleratorButton(*child, letter)) return found;
  }
  return nullptr;
}

}  // namespace

bool Form::UserPressAccelerator(char letter) {
  const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  SpeedButton* button = FindAcceleratorButton(*this, wanted);
  if (button == nullptr) return false;
  button->UserClick();
  return true;
}

}  // namespace stickvane::ui
