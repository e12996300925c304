#include "ui/message_box.h"

#include "ui/backend.h"

namespace stickvane::ui {

void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
  backend::ShowMessageBox(text, caption, icon);
}

}  // namespace stickvane::ui
