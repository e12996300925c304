#include "platform/show_folder.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <system_error>

namespace stickvane::platform {

bool ShowFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
}

}  // namespace stickvane::platform
