// The per-game profiles: a program with a profile starting brings its settings, its end gives
// back the ones before.
#include <algorithm>

#include "app/main_form.h"
#include "config/profile_matching.h"
#include "platform/utf8_path.h"

namespace stickvane {

void TfrmMain::WatchProfiles() {
  if (!profiles_) return;
  // While the page shows, every running program is looked at, for its list of them.
  const bool changed = profiles_->Look(ProfilesPageShowing());
  // A refused profile is tried again only on the next start of its program.
  const auto& running = profiles_->Running();
  std::erase_if(refusedProfiles_, [&](const std::string& program) {
    return std::none_of(running.begin(), running.end(),
                        [&](const std::string& now) { return SameProgram(now, program); });
  });
  if (changed) TakeProfile(profiles_->Current());
  ShowProfilesPage();
}

void TfrmMain::ReleaseAllButtons() {
  // A button held through the switch would otherwise stay pressed in the game, should the new
  // settings no longer bind it.
  if (!channel_.IsOpen() || channel_.ReportFailed()) return;
  for (int n = 0; n < kReportDigitalCount; ++n) channel_.Report().Digital[n] = 0;
  channel_.Send();
}

void TfrmMain::TakeProfile(const std::optional<Profile>& profile) {
  if (!profile) {
    ReleaseAllButtons();
    if (keptAside_) {
      WriteSettings(*keptAside_);
      loading_ = true;  // a whole setup comes back, as a load brings one
      sbnConfigApplyClick(nullptr);
      keptAside_.reset();
    }
    SetCaption("Stickvane");
    return;
  }
  const bool refused = std::any_of(
      refusedProfiles_.begin(), refusedProfiles_.end(),
      [&](const std::string& program) { return SameProgram(program, profile->program); });
  if (refused) return;
  ReleaseAllButtons();
  const Settings before = ReadSettings();
  // The same as "Load config": all or nothing, and the same warning for a bad file.
  const std::string file = platform::Utf8Of(profile->file);
  if (!LoadConfig(file, "The profile of " + profile->program + ", " + file + ":")) {
    refusedProfiles_.push_back(profile->program);
    return;
  }
  if (!keptAside_) keptAside_ = before;
  SetCaption("Stickvane - " + profile->program);
}

}  // namespace stickvane
