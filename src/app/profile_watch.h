#pragma once
// The per-game profiles as the program follows them: the profiles in their folder (read again
// when the folder changes) and the programs running now, looked at together; the profile of the
// program started last is in force.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/profile_matching.h"

namespace stickvane {

struct Profile {
  std::string program;  // as the file names it: "IL-2.exe" for "IL-2.exe.qvx"
  std::filesystem::path file;
};

class ProfileWatch {
 public:
  explicit ProfileWatch(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // One look; true when the profile in force changed. Without a profile in the folder no
  // process is looked at, unless `everyProgram` asks for the names of all of them.
  bool Look(bool everyProgram = false);

  // The profile in force; nothing while no program with a profile runs.
  std::optional<Profile> Current() const;
  const std::vector<Profile>& Profiles() const { return profiles_; }
  // The programs with a profile running now, in the order they started.
  const std::vector<std::string>& Running() const { return active_.Running(); }
  const std::filesystem::path& Folder() const { return folder_; }
  // Why the folder could not be read at the last look; empty when it was, or when there is no
  // folder yet.
  const std::string& FolderError() const { return folderError_; }
  // Every running program, each once by the name its profile would have, in alphabetical order,
  // as the last look that looked at the processes found them.
  const std::vector<std::string>& ProgramNames() const { return programNames_; }

 private:
  void ReadFolderIfChanged();
  const Profile* ProfileOf(std::string_view program) const;

  std::filesystem::path folder_;
  std::optional<std::filesystem::file_time_type> readAt_;
  bool folderRead_ = false;
  std::string folderError_;
  std::vector<Profile> profiles_;
  std::vector<std::string> programNames_;
  ActiveProfiles active_;
};

}  // namespace stickvane
