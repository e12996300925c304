#pragma once
// Owners for what painting borrows from GDI: an object made for one paint is deleted once, and
// an object selected into a device context gives its place back to the one it replaced.
#include <windows.h>

#include "platform/handle_owner.h"

namespace stickvane::ui::win32 {

using PenOwner = platform::HandleOwner<HPEN, DeleteObject>;

// While it lives, `object` is selected into `dc`.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), replaced_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, replaced_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ replaced_;
};

}  // namespace stickvane::ui::win32
