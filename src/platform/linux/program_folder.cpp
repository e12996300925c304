#include "platform/linux/program_folder.h"

#include <system_error>

namespace stickvane::platform {

namespace fs = std::filesystem;

std::optional<fs::path> ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute()) return std::nullopt;
  return program.parent_path();
}

std::vector<fs::path> LibraryCandidates(const fs::path& programFolder, const std::string& fileName,
                                        const fs::path& installedFolder) {
  const fs::path name(fileName);
  if (fileName.empty() || name.has_parent_path() || name == "." || name == "..") return {};
  std::vector<fs::path> candidates{programFolder / name};
  if (!installedFolder.empty())
    candidates.push_back((programFolder / installedFolder).lexically_normal() / name);
  return candidates;
}

}  // namespace stickvane::platform
