#pragma once
// Modal message boxes without an owner window, with a single OK button.
#include <string_view>

namespace stickvane::ui {

enum class MessageIcon { None, Information, Warning, Error };

void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon);

}  // namespace stickvane::ui
