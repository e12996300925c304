#include "platform/show_folder.h"

#include "platform/fake/fake_state.h"

namespace stickvane::platform {

bool ShowFolder(const std::filesystem::path& folder) {
  fake::TheState().shownFolders.push_back(folder);
  return !fake::TheState().noFileManager;
}

}  // namespace stickvane::platform
