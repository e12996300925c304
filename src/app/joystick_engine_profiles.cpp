// The per-game profiles: a program with a profile starting brings its settings, its end gives
// back the ones before.
#include <algorithm>

#include "app/joystick_engine.h"
#include "config/profile_matching.h"

namespace stickvane {

void JoystickEngine::LookAtProfiles() {
  if (!profiles_) return;
  // The window may want every running program, for its list of them.
  const bool changed = profiles_->Look(host_.WantsEveryProgram());
  // A refused profile is tried again only on the next start of its program.
  const auto& running = profiles_->Running();
  std::erase_if(refusedProfiles_, [&](const std::string& program) {
    return std::none_of(running.begin(), running.end(),
                        [&](const std::string& now) { return SameProgram(now, program); });
  });
  if (changed) TakeProfile(profiles_->Current());
  host_.ProfilesLooked();
}

void JoystickEngine::ReleaseAllButtons() {
  // A button held through the switch would otherwise stay pressed in the game, should the new
  // settings no longer bind it.
  if (!channel_.IsOpen() || channel_.ReportFailed()) return;
  JoystickReport released = channel_.Report();
  for (int n = 0; n < kReportDigitalCount; ++n) released.Digital[n] = 0;
  channel_.Send(released);
}

void JoystickEngine::TakeProfile(const std::optional<Profile>& profile) {
  if (!profile) {
    ReleaseAllButtons();
    if (keptAside_) {
      host_.RestoreSettings(*keptAside_);
      keptAside_.reset();
    }
    host_.ShowProfileInForce({});
    return;
  }
  const bool refused = std::any_of(
      refusedProfiles_.begin(), refusedProfiles_.end(),
      [&](const std::string& program) { return SameProgram(program, profile->program); });
  if (refused) return;
  ReleaseAllButtons();
  const Settings before = host_.CurrentSettings();
  if (!host_.LoadProfile(*profile)) {
    refusedProfiles_.push_back(profile->program);
    return;
  }
  if (!keptAside_) keptAside_ = before;
  host_.ShowProfileInForce(profile->program);
}

}  // namespace stickvane
