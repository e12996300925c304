#pragma once
// The joystick's run-time: what works from start-up to shutdown, beside the window.
//
// The window holds the settings in its controls and shows the state; whenever the settings
// change it hands the engine one compiled value (Apply), and it forwards the user's commands.
// The engine owns the rest: the hooks' session and their watchdog, the joystick channel, the
// emulation state and the mouse's motion, the pacing of the reports between ticks, and the
// per-game profile switch. Its timers tell it of ticks and of the time to look at the running
// programs, the message loop of its idle moments (input may have arrived). What it needs of the
// window (the test page's refresh, a profile's settings taken into the controls) it asks of its
// host.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/hook_session.h"
#include "app/profile_watch.h"
#include "config/settings.h"
#include "config/settings_compiler.h"
#include "emulation/emulation_tick.h"
#include "emulation/hook_watchdog.h"
#include "emulation/joystick_channel.h"
#include "hook/input_status.h"
#include "platform/mouse_motion.h"
#include "platform/pointer.h"
#include "ui/timer.h"

namespace stickvane {

// What the engine asks of the window beside it.
class EngineHost : public TickObserver {
 public:
  // Before each tick reads the input record.
  virtual void BeforeTick() {}
  // The settings the window holds now: kept aside when the first game's profile comes.
  virtual Settings CurrentSettings() const = 0;
  // Takes a game's profile into the window and applies it, as "Load config" takes a file;
  // false, after the same warning, when it cannot be taken.
  virtual bool LoadProfile(const Profile& profile) = 0;
  // Takes settings kept aside back into the window and applies them as a whole setup.
  virtual void RestoreSettings(const Settings& settings) = 0;
  // The program whose profile is in force now; empty when none is.
  virtual void ShowProfileInForce(const std::string& program) = 0;
  // Whether each look at the running programs should list all of them, and the look done.
  virtual bool WantsEveryProgram() const { return false; }
  virtual void ProfilesLooked() {}
};

class JoystickEngine {
 public:
  // `warn` shows a modal warning; it may run a nested message loop, and so nested ticks.
  JoystickEngine(EngineHost& host, std::function<void(std::string_view)> warn);
  ~JoystickEngine();
  JoystickEngine(const JoystickEngine&) = delete;
  JoystickEngine& operator=(const JoystickEngine&) = delete;

  // Start-up in its steps: the hooks, then the joystick (warned about once when it cannot be
  // opened), then, once the first settings are applied, the ticks and the looks at the running
  // programs.
  HookSession::Start Begin(const std::string& libraryName);
  void OpenJoystick();
  void Run();
  // Stops everything Begin and Run started; the hooks go last.
  void End();

  // New settings. `wholeSetup`: a file, a profile or what a profile gave back, after which a
  // held or springing stick starts again from the middle. Nothing happens before Begin (there
  // is no record yet to hold the wheel's step count).
  void Apply(const CompiledSettings& settings, bool wholeSetup);

  // One tick: the record brought up to date, the re-centring, the report, the watchdog's look.
  void Tick();
  // The message loop is about to wait: input may have arrived since the last report.
  void InputMayHaveArrived();
  // One look at the running programs; a change of the profile in force is taken at once.
  void LookAtProfiles();
  // The presses so far were not the user's taps (a capture's key, say): no button or
  // re-centring key acts on them.
  void ForgetPresses();

  // Borrowed from the hook library; null unless Begin succeeded.
  InputStatus* Status() const { return hooks_.Status(); }
  const EmulationState& Emulation() const { return emulation_; }
  const JoystickChannel& Channel() const { return channel_; }
  bool Paused() const { return emulation_.pause.paused; }
  ui::Timer& Timer() { return tickTimer_; }
  // Nothing while the system names no folder for the profiles.
  const ProfileWatch* Profiles() const { return profiles_.get(); }

 private:
  void WatchHooks();
  bool FollowsMotion() const { return emulation_.stick.FollowsMotion(); }
  bool ReportsBetweenTicks() const { return reportIntervalMs_ < kReportIntervalMax; }
  // The motion since the stick last moved, with the real time it took.
  MotionInput TakeMotion();
  // What the program needs of the input, for the source to weigh its costs by.
  void TellInputNeeds();
  // `ms` within kReportIntervalMin..kReportIntervalMax, as the compiled settings hold it.
  void SetReportInterval(std::int32_t ms);
  void CatchUpBetweenTicks();
  void SendInputReport();
  void ReleaseAllButtons();
  void TakeProfile(const std::optional<Profile>& profile);

  EngineHost& host_;
  HookSession hooks_;
  HookWatchdog hookWatchdog_;
  std::unique_ptr<JoystickDevice> joystickDevice_;
  JoystickChannel channel_;
  platform::SystemPointer pointer_;
  EmulationState emulation_;

  std::optional<std::int64_t> lastStickMs_;  // on the timers' clock
  platform::MotionCounts pendingMotion_{};   // taken while looking for new input

  std::int32_t reportIntervalMs_ = kReportIntervalMax;
  std::int64_t lastReportMs_ = 0;
  InputStatus inputReported_{};  // the record as the last report saw it

  // The settings as they stood before the first profile was taken, given back when the last
  // one ends; programs whose profile could not be loaded, not tried again until they start
  // again.
  std::unique_ptr<ProfileWatch> profiles_;
  std::optional<Settings> keptAside_;
  std::vector<std::string> refusedProfiles_;

  ui::Timer tickTimer_{"Timer"};
  // One-shot: started for a report that waits for its time.
  ui::Timer reportTimer_{"ReportTimer"};
  ui::Timer profileTimer_{"ProfileTimer"};
};

}  // namespace stickvane
