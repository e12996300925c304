// Memos: a multi-line EDIT showing one paragraph per line, wrapped at its width.
#include <windows.h>

#include "ui/backend.h"
#include "ui/memo.h"
#include "ui/win32/win32_parts.h"
#include "ui/win32/window_peer.h"

namespace stickvane::ui::win32 {

namespace {

DWORD StyleOf(const Memo& memo) {
  DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_LEFT;
  // Without ES_AUTOHSCROLL a multi-line EDIT wraps at its width.
  if (!memo.WordWrap()) style |= ES_AUTOHSCROLL;
  if (memo.ReadOnly()) style |= ES_READONLY;
  const ScrollBars bars = memo.ScrollBars();
  if (bars == ScrollBars::Vertical || bars == ScrollBars::Both) style |= WS_VSCROLL;
  if (bars == ScrollBars::Horizontal || bars == ScrollBars::Both) style |= WS_HSCROLL;
  return style;
}

class MemoPeer : public WindowPeer {
 public:
  explicit MemoPeer(Memo& memo) : WindowPeer(memo), memo_(memo) { Create(); }

  void SetLines(const std::vector<std::string>& lines) override {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += "\r\n";
      text += lines[i];
    }
    UpdateScope scope(*this);
    SetWindowTextA(Handle(), text.c_str());
  }

  // An EDIT reads wrapping and scroll bars only when it is made, so it is made again.
  void StyleChanged() override {
    DestroyWindow(Handle());
    Create();
  }

  HBRUSH ControlColor(HDC dc) override {
    SetBkColor(dc, ColorRefOf(memo_.GetColor()));
    return BrushOf(memo_.GetColor());
  }

  void SetColor(Color /*color*/) override { InvalidateRect(Handle(), nullptr, TRUE); }

 private:
  void Create() {
    CreateChild("EDIT", StyleOf(memo_), WS_EX_CLIENTEDGE);
    SetLines(memo_.Lines());
  }

  Memo& memo_;
};

}  // namespace

}  // namespace stickvane::ui::win32

namespace stickvane::ui::backend {

std::unique_ptr<ControlPeer> CreateMemoPeer(Memo& memo) {
  return std::make_unique<win32::MemoPeer>(memo);
}

}  // namespace stickvane::ui::backend
