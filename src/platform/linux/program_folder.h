#pragma once
// Where the running program lies, and where it looks for a library of its own.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stickvane::platform {

// The folder of the running executable, with symbolic links resolved; nothing when the system
// does not say.
std::optional<std::filesystem::path> ProgramFolder();

// The places `fileName` may lie, best first: beside the program (a build tree), then the
// installed program's library folder, given relative to the program's folder. Empty for a name
// that is not a plain file name, so no path can lead out of those folders.
std::vector<std::filesystem::path> LibraryCandidates(const std::filesystem::path& programFolder,
                                                     const std::string& fileName,
                                                     const std::filesystem::path& installedFolder);

}  // namespace stickvane::platform
