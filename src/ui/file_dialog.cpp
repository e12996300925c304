#include "ui/file_dialog.h"

#include "ui/backend.h"

namespace stickvane::ui {

bool FileDialog::Execute() {
  std::optional<std::string> chosen = backend::ExecuteFileDialog(*this);
  if (!chosen) return false;
  fileName_ = std::move(*chosen);
  return true;
}

}  // namespace stickvane::ui
