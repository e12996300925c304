#include "platform/linux/program_folder.h"

#include "platform/library.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace stickvane::platform {

namespace fs = std::filesystem;

namespace {

struct StartPath {
  std::string path;
  fs::path workingFolder;
  std::string searchPath;
};

StartPath& Start() {
  static StartPath start;
  return start;
}

// The file a start path names: as given when it holds a slash, else the first executable of
// that name in PATH, as the shell found it.
std::optional<fs::path> Locate(const std::string& startPath, const fs::path& workingFolder,
                               const std::string& searchPath) {
  if (startPath.empty()) return std::nullopt;
  std::error_code error;
  if (startPath.find('/') != std::string::npos) {
    const fs::path program = workingFolder / startPath;  // an absolute path stays as it is
    if (fs::is_regular_file(program, error)) return program;
    return std::nullopt;
  }
  std::size_t begin = 0;
  while (begin <= searchPath.size()) {
    std::size_t end = searchPath.find(':', begin);
    if (end == std::string::npos) end = searchPath.size();
    // An empty entry means the working folder.
    const fs::path folder =
        end == begin ? workingFolder : workingFolder / searchPath.substr(begin, end - begin);
    const fs::path program = folder / startPath;
    if (fs::is_regular_file(program, error) && ::access(program.c_str(), X_OK) == 0) return program;
    begin = end + 1;
  }
  return std::nullopt;
}

}  // namespace

void SetStartPath(const char* argv0) {
  std::error_code error;
  StartPath& start = Start();
  start.path = argv0 != nullptr ? argv0 : "";
  start.workingFolder = fs::current_path(error);
  const char* path = std::getenv("PATH");
  start.searchPath = path != nullptr ? path : "";
}

std::optional<fs::path> ProgramFolderFrom(const fs::path& selfLink, const std::string& startPath,
                                          const fs::path& workingFolder,
                                          const std::string& searchPath) {
  std::error_code error;
  const fs::path program = fs::read_symlink(selfLink, error);
  if (!error && program.is_absolute()) return program.parent_path();
  // No /proc (a container or chroot without it): the path the program was started with.
  if (workingFolder.empty() || !workingFolder.is_absolute()) return std::nullopt;
  const auto started = Locate(startPath, workingFolder, searchPath);
  if (!started) return std::nullopt;
  const fs::path resolved = fs::canonical(*started, error);
  if (error) return std::nullopt;
  return resolved.parent_path();
}

std::optional<fs::path> ProgramFolder() {
  const StartPath& start = Start();
  return ProgramFolderFrom("/proc/self/exe", start.path, start.workingFolder, start.searchPath);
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
