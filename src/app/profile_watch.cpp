#include "app/profile_watch.h"

#include <algorithm>
#include <system_error>

#include "platform/running_programs.h"

namespace stickvane {

void ProfileWatch::ReadFolderIfChanged() {
  std::error_code error;
  const auto changed = std::filesystem::last_write_time(folder_, error);
  const std::optional<std::filesystem::file_time_type> now =
      error ? std::nullopt : std::optional(changed);
  // A folder's time changes when a file in it is added, removed or renamed.
  if (folderRead_ && now == readAt_) return;
  folderRead_ = true;
  readAt_ = now;
  profiles_.clear();
  if (!now) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const auto program = ProgramOfProfile(entry.path().filename().string());
    if (program && entry.is_regular_file(error)) profiles_.push_back({*program, entry.path()});
  }
  std::sort(profiles_.begin(), profiles_.end(),
            [](const Profile& a, const Profile& b) { return ProgramBefore(a.program, b.program); });
}

const Profile* ProfileWatch::ProfileOf(std::string_view program) const {
  for (const Profile& profile : profiles_) {
    if (SameProgram(profile.program, program)) return &profile;
  }
  return nullptr;
}

bool ProfileWatch::Look() {
  ReadFolderIfChanged();
  std::vector<std::string> running;
  if (!profiles_.empty()) {
    for (const platform::RunningProcess& process : platform::RunningProcesses()) {
      const Profile* profile = ProfileOf(ProgramNameOf(process.executable, process.arguments));
      if (profile != nullptr &&
          std::find(running.begin(), running.end(), profile->program) == running.end()) {
        running.push_back(profile->program);
      }
    }
  }
  return active_.Update(running);
}

std::optional<Profile> ProfileWatch::Current() const {
  const auto program = active_.Current();
  if (!program) return std::nullopt;
  if (const Profile* profile = ProfileOf(*program)) return *profile;
  return Profile{*program, folder_ / (*program + ".qvx")};
}

}  // namespace stickvane
