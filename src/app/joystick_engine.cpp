#include "app/joystick_engine.h"

#include <utility>

#include "platform/hook_watch.h"
#include "platform/input_hooks.h"
#include "platform/joystick_device.h"
#include "platform/key_state.h"
#include "platform/log.h"
#include "platform/running_programs.h"

namespace stickvane {

namespace {
constexpr int kTickMs = 50;
// A game with a profile is noticed within this, and its end too; well inside two seconds.
constexpr int kProfileLookMs = 1000;
// A mouse hook that has recorded nothing this long while the pointer moves is taken as gone.
constexpr std::int64_t kHookSilenceMs = 1000;
}  // namespace

JoystickEngine::JoystickEngine(EngineHost& host, std::function<void(std::string_view)> warn)
    : host_(host),
      hookWatchdog_(kHookSilenceMs),
      joystickDevice_(platform::CreateVirtualJoystick()),
      channel_(*joystickDevice_, std::move(warn)) {
  tickTimer_.SetEnabled(false);
  tickTimer_.SetInterval(kTickMs);
  tickTimer_.SetOnTimer([this](ui::Component*) { Tick(); });
  reportTimer_.SetEnabled(false);
  reportTimer_.SetPrecise(true);
  reportTimer_.SetOnTimer([this](ui::Component*) {
    // Input may have come since it was started.
    CatchUpBetweenTicks();
    SendInputReport();
  });
  profileTimer_.SetEnabled(false);
  profileTimer_.SetInterval(kProfileLookMs);
  profileTimer_.SetOnTimer([this](ui::Component*) { LookAtProfiles(); });
}

JoystickEngine::~JoystickEngine() {
  End();
}

HookSession::Start JoystickEngine::Begin(const std::string& libraryName) {
  return hooks_.Begin(libraryName);
}

void JoystickEngine::OpenJoystick() {
  channel_.Open();
  channel_.FillHeader();
}

void JoystickEngine::Run() {
  tickTimer_.SetEnabled(true);
  if (const auto folder = platform::ProfilesFolder(); !folder.empty()) {
    profiles_ = std::make_unique<ProfileWatch>(folder);
    profileTimer_.SetEnabled(true);
  }
}

void JoystickEngine::End() {
  SetReportInterval(kReportIntervalMax);
  tickTimer_.SetEnabled(false);
  profileTimer_.SetEnabled(false);
  if (FollowsMotion()) {
    platform::CollectMouseMotion(false);
    emulation_.stick = {};
  }
  hooks_.End();
}

void JoystickEngine::Apply(const CompiledSettings& settings, bool wholeSetup) {
  // Start-up applies settings only once the record is known; settings applied before that have
  // nothing to store the wheel's step count into and wait for the next ones.
  InputStatus* status = hooks_.Status();
  if (status == nullptr) return;
  emulation_.tables = settings.tables;
  status->WheelSteps = settings.wheelSteps;
  emulation_.response = settings.response;
  const bool followedMotion = FollowsMotion();
  const bool modeChanged = settings.stick.mode != emulation_.stick.mode;
  emulation_.stick = settings.stick;
  // The mouse's own motion is collected only while the stick follows it.
  if (FollowsMotion() != followedMotion) platform::CollectMouseMotion(FollowsMotion());
  // A held or springing stick starts in the middle whenever its mode is entered, or a whole
  // setup loaded: nothing from before (where it was, motion not yet taken) carries over.
  if (FollowsMotion() && (modeChanged || wholeSetup)) {
    emulation_.motionStick = {};
    emulation_.smoothing.Forget();
    pendingMotion_ = {};
    platform::TakeMouseMotion();
  }
  SetPauseKey(emulation_.pause, settings.pauseKey, platform::PressCount(settings.pauseKey));
  SetReportInterval(settings.reportIntervalMs);
  TellInputNeeds();
}

void JoystickEngine::ForgetPresses() {
  emulation_.buttonTaps.Take(platform::PressCount);
  emulation_.centringTaps.Take(platform::PressCount);
}

void JoystickEngine::Tick() {
  InputStatus* status = hooks_.Status();
  if (status == nullptr) return;
  // The tick reads the record; whatever input is still on its way, and a pointer moved without
  // an event, reach the hooks first.
  platform::CatchUpInput();
  host_.BeforeTick();
  const MotionInput motion = TakeMotion();
  emulation_.buttonTaps.Take(platform::PressCount);
  emulation_.centringTaps.Take(platform::PressCount);
  RunEmulationTick(*status, emulation_, channel_, pointer_, host_,
                   platform::PressCount(emulation_.pause.key), motion);
  // The tick's report counts as the last one.
  lastReportMs_ = ui::Timer::ClockMs();
  inputReported_ = *status;
  WatchHooks();
}

void JoystickEngine::WatchHooks() {
  InputStatus* status = hooks_.Status();
  if (status == nullptr) return;
  if (!hookWatchdog_.Look(*status, platform::CursorPosition(), ui::Timer::ClockMs())) return;

  const bool installed = hooks_.Reinstall();
  // A source opened anew knows nothing of what was asked of the one before.
  TellInputNeeds();
  platform::Log(std::string("the mouse hook fell silent while the pointer moved; hooks installed "
                            "again") +
                (installed ? "" : " (the system refused one)"));
}

}  // namespace stickvane
