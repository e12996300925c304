#pragma once
// Where the running program lies, and where it looks for a library of its own.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stickvane::platform {

// The folder of the running executable, with symbolic links resolved: from the system's link
// to it, else from the path it was started with (see SetStartPath); nothing when neither says.
std::optional<std::filesystem::path> ProgramFolder();

// The same from given sources, for tests: the system's link (normally /proc/self/exe), the
// start path, the working folder it is relative to, and the PATH it was looked up in.
std::optional<std::filesystem::path> ProgramFolderFrom(const std::filesystem::path& selfLink,
                                                       const std::string& startPath,
                                                       const std::filesystem::path& workingFolder,
                                                       const std::string& searchPath);

// The places `fileName` may lie, best first: beside the program (a build tree), then the
// installed program's library folder, given relative to the program's folder. Empty for a name
// that is not a plain file name, so no path can lead out of those folders.
std::vector<std::filesystem::path> LibraryCandidates(const std::filesystem::path& programFolder,
                                                     const std::string& fileName,
                                                     const std::filesystem::path& installedFolder);

}  // namespace stickvane::platform
