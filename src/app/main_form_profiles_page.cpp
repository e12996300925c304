// The Profiles page: the folder the profiles are kept in, the profiles found there with the
// state of their programs, and saving the settings as a running program's profile.
#include <algorithm>
#include <string>

#include "app/main_form.h"
#include "app/window_layout.h"
#include "config/config_file.h"
#include "config/profile_matching.h"
#include "platform/show_folder.h"
#include "platform/utf8_path.h"

namespace stickvane {

namespace {

constexpr int kButtonLeft = 472;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 22;
constexpr int kProfileRows = 10;  // shown without scrolling; more scroll

constexpr std::string_view kProfileNameMessage =
    "Type the name of the game's program file, such as IL-2.exe.";
constexpr std::string_view kFolderFailedMessage = "Cannot open the profiles folder.";
constexpr std::string_view kNoFolderText = "none: the system names no folder for settings";

}  // namespace

void TfrmMain::BuildProfilesPage(ui::TabSheet& page) {
  auto& group = page.Add<ui::GroupBox>("grpProfiles");
  group.SetBounds(0, 0, kPageWidth, kPageHeight);
  group.SetCaption("A game's profile is in force while the game runs");

  AddLabel(group, "lblProfilesFolder", 10, 22, "Profiles folder:");
  lblProfilesFolderName_ = &AddLabel(group, "lblProfilesFolderName", 90, 22, "");
  auto& open = group.Add<ui::SpeedButton>("sbnProfilesOpen");
  open.SetBounds(kButtonLeft, 17, kButtonWidth, kButtonHeight);
  open.SetCaption("&Open folder");
  open.SetHint("Open the profiles folder in the file manager");
  open.OnClick = [this](ui::Component* s) { sbnProfilesOpenClick(s); };
  sbnProfilesOpen_ = &open;

  AddLabel(group, "lblProfilesFound", 10, 48,
           "Profiles found (<program>.qvx; of several games running, the one started last):");
  sgrdProfiles_ = &group.Add<ui::StringGrid>("sgrdProfiles");
  sgrdProfiles_->SetBounds(10, 66, 572, 17 * (kProfileRows + 1) + 6);
  sgrdProfiles_->SetFixed(0, 1);
  sgrdProfiles_->SetSize(2, kProfileRows + 1);
  sgrdProfiles_->SetDefaultColWidth(276);
  sgrdProfiles_->SetDefaultRowHeight(16);
  sgrdProfiles_->SetScrollBars(ui::ScrollBars::Vertical);
  sgrdProfiles_->SetCell(0, 0, "Program");
  sgrdProfiles_->SetCell(1, 0, "State");

  AddLabel(group, "lblProfileSave", 10, 272, "Save the current settings as the profile of");
  cbxProfilePrograms_ = &group.Add<ui::ComboBox>("cbxProfilePrograms");
  cbxProfilePrograms_->SetBounds(10, 290, 200, 21);
  cbxProfilePrograms_->SetDropDownCount(12);
  cbxProfilePrograms_->SetHint("The programs running now");
  cbxProfilePrograms_->OnChange = [this](ui::Component*) {
    const int index = cbxProfilePrograms_->ItemIndex();
    if (index != ui::ComboBox::kNoItem)
      edtProfileName_->SetText(cbxProfilePrograms_->Items()[index]);
  };
  AddLabel(group, "lblProfileNamed", 218, 294, "or the program named");
  edtProfileName_ = &group.Add<ui::Edit>("edtProfileName");
  edtProfileName_->SetBounds(330, 290, 134, 21);
  auto& save = group.Add<ui::SpeedButton>("sbnProfileSave");
  save.SetBounds(kButtonLeft, 289, kButtonWidth, kButtonHeight);
  save.SetCaption("Sa&ve profile");
  save.SetHint("Save the current settings as this program's profile");
  save.OnClick = [this](ui::Component* s) { sbnProfileSaveClick(s); };
  sbnProfileSave_ = &save;
}

bool TfrmMain::ProfilesPageShowing() const {
  return tabProfiles_ != nullptr && tabProfiles_->ShowingInForm();
}

void TfrmMain::ProfilesPageShown() {
  // The running programs are looked at now, not a second later.
  if (ProfilesPageShowing()) engine_.LookAtProfiles();
}

void TfrmMain::ShowProfilesPage() {
  if (!ProfilesPageShowing()) return;
  ShowProfiles();
  ShowRunningPrograms();
}

void TfrmMain::ShowProfiles() {
  const ProfileWatch* profiles = engine_.Profiles();
  lblProfilesFolderName_->SetCaption(profiles ? platform::Utf8Of(profiles->Folder())
                                              : std::string(kNoFolderText));
  sbnProfilesOpen_->SetEnabled(profiles != nullptr);
  sbnProfileSave_->SetEnabled(profiles != nullptr);
  const std::vector<Profile> none;
  const std::vector<Profile>& found = profiles ? profiles->Profiles() : none;
  const auto current = profiles ? profiles->Current() : std::nullopt;
  sgrdProfiles_->SetRowCount(std::max(kProfileRows, static_cast<int>(found.size())) + 1);
  for (int row = 1; row < sgrdProfiles_->RowCount(); ++row) {
    const std::size_t index = static_cast<std::size_t>(row - 1);
    std::string program, state;
    if (index < found.size()) {
      program = found[index].program;
      const auto& running = profiles->Running();
      if (current && SameProgram(current->program, program)) {
        state = "active";
      } else if (std::any_of(running.begin(), running.end(),
                             [&](const std::string& name) { return SameProgram(name, program); })) {
        state = "running";
      }
    } else if (index == 0 && profiles && !profiles->FolderError().empty()) {
      program = "(the folder cannot be read)";
      state = profiles->FolderError();
    } else if (index == 0) {
      program = "(none yet)";
    }
    sgrdProfiles_->SetCell(0, row, std::move(program));
    sgrdProfiles_->SetCell(1, row, std::move(state));
  }
}

void TfrmMain::ShowRunningPrograms() {
  const ProfileWatch* profiles = engine_.Profiles();
  if (!profiles) return;
  const std::vector<std::string>& names = profiles->ProgramNames();
  if (names == cbxProfilePrograms_->Items()) return;
  // The choice stays on the same program while the list around it changes.
  const int index = cbxProfilePrograms_->ItemIndex();
  const std::string chosen =
      index == ui::ComboBox::kNoItem ? "" : cbxProfilePrograms_->Items()[index];
  cbxProfilePrograms_->SetItems(names);
  const auto& items = cbxProfilePrograms_->Items();
  const auto found = std::find(items.begin(), items.end(), chosen);
  if (!chosen.empty() && found != items.end())
    cbxProfilePrograms_->SetItemIndex(static_cast<int>(found - items.begin()));
}

void TfrmMain::sbnProfilesOpenClick(ui::Component*) {
  const ProfileWatch* profiles = engine_.Profiles();
  if (profiles && !platform::ShowFolder(profiles->Folder())) ShowWarning(kFolderFailedMessage);
}

void TfrmMain::sbnProfileSaveClick(ui::Component*) {
  const ProfileWatch* profiles = engine_.Profiles();
  if (!profiles) return;
  const auto fileName = ProfileFileName(edtProfileName_->Text());
  if (!fileName) {
    ShowWarning(kProfileNameMessage);
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(profiles->Folder(), error);
  if (error ||
      !SaveConfigFile(profiles->Folder() / platform::PathFromUtf8(*fileName), ReadSettings())) {
    ShowWarning(kSaveFailedMessage);
    return;
  }
  // The new profile shows at once, and is in force at once should its program run.
  engine_.LookAtProfiles();
}

}  // namespace stickvane
