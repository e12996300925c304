#pragma once
// The program's one working window: the mapping pages, the assignment slots, the test page and
// the bottom row of buttons. Its controls are the only store of the configuration; the handlers
// keep the names the window designer gave them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/hook_session.h"
#include "app/profile_watch.h"
#include "app/window_layout.h"
#include "config/settings.h"
#include "emulation/emulation_tick.h"
#include "emulation/hook_watchdog.h"
#include "emulation/joystick_channel.h"
#include "hook/input_status.h"
#include "keys/assignment_slots.h"
#include "platform/mouse_motion.h"
#include "platform/pointer.h"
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

class TfrmMain final : public ui::Form, private TickObserver {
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
  // The per-game profiles: nothing while the system names no folder for them.
  const ProfileWatch* Profiles() const { return profiles_.get(); }

  // Handlers.
  void TimerTimer(ui::Component* sender);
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
  const InputStatus* Status() const { return hooks_.Status(); }
  const EmulationState& Emulation() const { return emulation_; }
  const JoystickChannel& Channel() const { return channel_; }
  ui::Timer& Timer() { return timer_; }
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
  // Ends the input hold of the last capture once the key or button that ended it is up.
  void ReleaseCapturedInput();
  // Waits for the next key or mouse button with the capture window; 0 when the program ends.
  std::int32_t CaptureKey();

  // Once per tick: installs both hooks again when the system has dropped the mouse hook.
  void WatchHooks();

  bool TestPageShowing() const;
  // Called when another page has been selected: the test page, when shown, shows at once what
  // it would show after a tick.
  void TestPageShown();

  // Ends the start-up with a warning; the program closes.
  void StopStartup(const std::string& warning);

  HookSession hooks_;
  HookWatchdog hookWatchdog_;
  bool startupFailed_ = false;

  EmulationState emulation_;
  // The motion since the stick last moved, with the real time it took (tick or report between).
  void TakeMotion();
  std::optional<std::int64_t> lastStickMs_;  // on the timers' clock
  platform::MotionCounts pendingMotion_{};   // taken while looking for new input
  // The settings applied next are a whole setup: a file, a profile, or what a profile gave back.
  bool loading_ = false;

  // Reports between ticks (main_form_input_reports.cpp).
  void SetReportInterval(std::int32_t ms);
  void InputMayHaveArrived();
  // Brings the input up to date as far as a report between ticks needs it.
  void CatchUpBetweenTicks();
  void SendInputReport();
  std::int32_t reportIntervalMs_ = kReportIntervalMax;
  std::int64_t lastReportMs_ = 0;
  InputStatus inputReported_{};  // the record as the last report saw it
  ui::Timer reportTimer_{"ReportTimer"};
  // The per-game profiles, looked at every second; the settings as they stood before the first
  // profile was taken, given back when the last one ends.
  void WatchProfiles();
  void TakeProfile(const std::optional<Profile>& profile);
  void ReleaseAllButtons();
  std::unique_ptr<ProfileWatch> profiles_;
  ui::Timer profileTimer_{"ProfileTimer"};
  std::optional<Settings> keptAside_;
  // Programs whose profile could not be loaded: not tried again until they start again.
  std::vector<std::string> refusedProfiles_;

  // The Profiles page, refreshed by every look while it shows.
  bool ProfilesPageShowing() const;
  void ProfilesPageShown();
  void ShowProfilesPage();
  void ShowProfiles();
  void ShowRunningPrograms();
  std::unique_ptr<JoystickDevice> joystickDevice_;
  JoystickChannel channel_;
  platform::SystemPointer pointer_;

  ui::Timer timer_{"Timer"};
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
