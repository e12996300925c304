#pragma once
// The program's one working window: the mapping pages, the assignment slots, the test page and
// the bottom row of buttons. Its controls are the only store of the configuration; the handlers
// keep the names the window designer gave them. The joystick runs in the engine beside it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/joystick_engine.h"
#include "app/window_layout.h"
#include "config/settings.h"
#include "keys/assignment_slots.h"
#include "ui/bevel.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/string_grid.h"
#include "ui/tab_sheet.h"
#include "ui/timer.h"
#include "ui/up_down.h"

namespace stickvane {

class TfrmScanKey;
class TfrmResponse;
struct AssignmentGroup;

class TfrmMain final : public ui::Form, private EngineHost {
 public:
  // Builds every control, then runs the start-up sequence.
  TfrmMain();
  // Builds every control and starts nothing (no hooks, no joystick, no timer): the window as it
  // is laid out, for pictures of it.
  struct LayoutOnly {};
  explicit TfrmMain(LayoutOnly);
  // Runs the shutdown sequence.
  ~TfrmMain() override;

  // The capture window, created right after this one.
  void SetScanKeyForm(TfrmScanKey* form) { frmScanKey_ = form; }

  // Start-up and shutdown.
  void FormCreate();
  void FormDestroy();
  // The start-up stopped the program (the hook library is missing or wrong).
  bool StartupFailed() const { return startupFailed_; }
  // Loads a configuration file as "Load config" does once its file is chosen: the whole file or
  // nothing, with the same message for a bad one.
  // False, after the same warning "Load config" gives, when the file cannot be taken.
  bool LoadConfig(const std::string& fileName, std::string_view source = {});
  // Handlers.
  void sbnConfigApplyClick(ui::Component* sender);
  void sbnConfigZeroClick(ui::Component* sender);
  void sbnConfigDefaultClick(ui::Component* sender);
  void sbnConfigSaveClick(ui::Component* sender);
  void sbnConfigLoadClick(ui::Component* sender);
  void sbnExitClick(ui::Component* sender);
  void sbnResponseClick(ui::Component* sender);
  void sbnDefineJoyBtnClick(ui::Component* sender);
  void sbnUndefineJoyBtnClick(ui::Component* sender);
  void edtEffectKeyPress(ui::Component* sender, char& key);
  void sbnProfilesOpenClick(ui::Component* sender);
  void sbnProfileSaveClick(ui::Component* sender);

  void InitialiseFootnotes();
  // The names of the test page's rows.
  void InitialiseTestLabels();
  // The test page's two halves; each does nothing while the page is hidden.
  void ShowMouseState() override;
  void ShowJoystickState() override;

  // What the rest of the program and its tests look at.
  JoystickEngine& Engine() { return engine_; }
  const JoystickEngine& Engine() const { return engine_; }
  ui::FileDialog& OpenDialog() { return dlgOpen_; }
  ui::FileDialog& SaveDialog() { return dlgSave_; }
  const MappingRowControls& Row(MappingPage page, int row) const {
    return rows_[static_cast<int>(page)][row];
  }
  ui::SpeedButton& DefineButton(int cell) const { return *defineButtons_[cell]; }
  ui::SpeedButton& ClearButton(int cell) const { return *clearButtons_[cell]; }

  // Made when first opened.
  TfrmResponse* ResponseForm() const { return frmResponse_.get(); }

  // The settings as the controls hold them now.
  Settings ReadSettings() const;

 private:
  // Layout, one builder a page.
  void BuildWindow();
  void BuildMappingPage(ui::TabSheet& page, MappingPage which, std::string_view pageName,
                        std::string_view groupName, std::string_view groupCaption,
                        std::string_view memoName);
  void BuildWheelSteps(ui::GroupBox& group);
  void BuildAssignmentGroup(ui::TabSheet& page, const AssignmentGroup& group, int top);
  void BuildTestPage(ui::TabSheet& page);
  void BuildJoystickDrawing(ui::GroupBox& group);
  void BuildProfilesPage(ui::TabSheet& page);
  void BuildBottomRow();
  ui::SpeedButton& AddBottomButton(std::string name, int left, std::string caption,
                                   std::string hint, void (TfrmMain::*handler)(ui::Component*));

  // Settings into the controls, in the order presets and loading write them.
  void WriteRow(MappingPage page, int row, const MappingRow& values);
  void WriteKeyCode(int cell, std::int32_t code);
  void WriteSettings(const Settings& settings);

  static void ShowWarning(std::string_view text);
  // Compiles the settings the controls hold and hands them to the engine; `wholeSetup` as the
  // engine takes it.
  void ApplySettings(const Settings& settings, bool wholeSetup);
  // Writes a whole setup (a file, a profile, what a profile gave back) into the controls and
  // applies it.
  void TakeWholeSetup(const Settings& settings);
  // Ends the input hold of the last capture once the key or button that ended it is up; before
  // each tick.
  void BeforeTick() override;
  // Waits for the next key or mouse button with the capture window; 0 when the program ends.
  std::int32_t CaptureKey();

  // The engine's profile switch, on the window's side.
  Settings CurrentSettings() const override { return ReadSettings(); }
  bool LoadProfile(const Profile& profile) override;
  void RestoreSettings(const Settings& settings) override { TakeWholeSetup(settings); }
  void ShowProfileInForce(const std::string& program) override;
  bool WantsEveryProgram() const override { return ProfilesPageShowing(); }
  void ProfilesLooked() override { ShowProfilesPage(); }

  bool TestPageShowing() const;
  // Called when another page has been selected: the test page, when shown, shows at once what
  // it would show after a tick.
  void TestPageShown();

  // Ends the start-up with a warning; the program closes.
  void StopStartup(const std::string& warning);

  JoystickEngine engine_;
  bool startupFailed_ = false;

  // The Profiles page, refreshed by every look while it shows.
  bool ProfilesPageShowing() const;
  void ProfilesPageShown();
  void ShowProfilesPage();
  void ShowProfiles();
  void ShowRunningPrograms();

  ui::FileDialog dlgOpen_{"dlgOpen", ui::FileDialogKind::Open};
  ui::FileDialog dlgSave_{"dlgSave", ui::FileDialogKind::Save};
  TfrmScanKey* frmScanKey_ = nullptr;
  std::int32_t capturedKey_ = 0;  // ended the last capture and may still be down
  std::unique_ptr<TfrmResponse> frmResponse_;
  ResponseSettings response_;  // the response dialog's values, kept while it is closed

  std::array<std::array<MappingRowControls, kRowsPerPage>, kMappingPageCount> rows_{};
  ui::UpDown* updnWheelSteps_ = nullptr;
  std::array<ui::SpeedButton*, kAssignmentSlotCount> defineButtons_{};
  std::array<ui::SpeedButton*, kAssignmentSlotCount> clearButtons_{};
  ui::PageControl* pgxMain_ = nullptr;
  ui::TabSheet* tabTest_ = nullptr;
  ui::TabSheet* tabAbout_ = nullptr;
  ui::TabSheet* tabProfiles_ = nullptr;
  ui::Label* lblProfilesFolderName_ = nullptr;
  ui::SpeedButton* sbnProfilesOpen_ = nullptr;
  ui::SpeedButton* sbnProfileSave_ = nullptr;
  ui::StringGrid* sgrdProfiles_ = nullptr;
  ui::ComboBox* cbxProfilePrograms_ = nullptr;
  ui::Edit* edtProfileName_ = nullptr;
  ui::Memo* memHorisontal_ = nullptr;
  ui::Memo* memVertical_ = nullptr;
  ui::Memo* memWheel_ = nullptr;
  ui::Memo* memCentering_ = nullptr;
  ui::StringGrid* sgrdMouseTest_ = nullptr;
  ui::StringGrid* sgrdJoyTest_ = nullptr;
  ui::Shape* shpJoy_ = nullptr;
  ui::Shape* shpThrottle_ = nullptr;
  ui::Shape* shpYaw_ = nullptr;
  std::array<ui::Panel*, kJoystickButtonCount> pnlJoyButtons_{};
};

}  // namespace stickvane
