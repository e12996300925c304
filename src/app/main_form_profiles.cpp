// The per-game profiles on the window's side: the engine decides when a profile comes and goes,
// the window takes its settings into the controls and says which is in force.
#include "app/main_form.h"
#include "platform/utf8_path.h"

namespace stickvane {

bool TfrmMain::LoadProfile(const Profile& profile) {
  // The same as "Load config": all or nothing, and the same warning for a bad file.
  const std::string file = platform::Utf8Of(profile.file);
  return LoadConfig(file, "The profile of " + profile.program + ", " + file + ":");
}

void TfrmMain::ShowProfileInForce(const std::string& program) {
  SetCaption(program.empty() ? "Stickvane" : "Stickvane - " + program);
}

}  // namespace stickvane
