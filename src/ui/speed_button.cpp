#include "ui/speed_button.h"

#include <cctype>

namespace stickvane::ui {

char AcceleratorOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    ++i;
  }
  return '\0';
}

}  // namespace stickvane::ui
