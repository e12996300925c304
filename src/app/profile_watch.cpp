#include "app/profile_watch.h"

#include <algorithm>
#include <system_error>

#include "platform/running_programs.h"
#include "platform/utf8_path.h"

namespace stickvane {

void ProfileWatch::ReadFolderIfChanged() {
  std::error_code error;
  const auto changed = std::filesystem::last_write_time(folder_, error);
  const std::optional<std::filesystem::file_time_type> now =
      error ? std::nullopt : std::optional(changed);
  // A folder's time changes when a file in it is added, removed or renamed. One that could not
  // be read is tried again at each look: a change of its rights leaves its time as it was.
  if (folderRead_ && now == readAt_ && folderError_.empty()) return;
  folderRead_ = true;
  readAt_ = now;
  profiles_.clear();
  folderError_.clear();
  // No folder yet is no fault: it is made when the first profile is saved.
  if (error && error != std::errc::no_such_file_or_directory) folderError_ = error.message();
  if (!now) return;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    const auto program = ProgramOfProfile(platform::Utf8Of(entry->path().filename()));
    std::error_code typeError;
    if (program && entry->is_regular_file(typeError))
      profiles_.push_back({*program, entry->path()});
  }
  if (error) folderError_ = error.message();
  std::sort(profiles_.begin(), profiles_.end(),
            [](const Profile& a, const Profile& b) { return ProgramBefore(a.program, b.program); });
}

const Profile* ProfileWatch::ProfileOf(std::string_view program) const {
  for (const Profile& profile : profiles_) {
    if (SameProgram(profile.program, program)) return &profile;
  }
  return nullptr;
}

bool ProfileWatch::Look(bool everyProgram) {
  ReadFolderIfChanged();
  std::vector<std::string> running;
  if (!profiles_.empty() || everyProgram) {
    programNames_.clear();
    for (const platform::RunningProcess& process : platform::RunningProcesses()) {
      std::string name = ProgramNameOf(process.executable, process.arguments);
      const auto same = [&](const std::string& other) { return SameProgram(other, name); };
      if (name.empty() || std::any_of(programNames_.begin(), programNames_.end(), same)) continue;
      if (const Profile* profile = ProfileOf(name)) running.push_back(profile->program);
      programNames_.push_back(std::move(name));
    }
    std::sort(programNames_.begin(), programNames_.end(), ProgramBefore);
  }
  return active_.Update(running);
}

std::optional<Profile> ProfileWatch::Current() const {
  // Every program in force has its profile among those read: the look that read them named it.
  const auto program = active_.Current();
  const Profile* profile = program ? ProfileOf(*program) : nullptr;
  return profile ? std::optional(*profile) : std::nullopt;
}

}  // namespace stickvane
