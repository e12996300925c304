// The joystick's run-time on its own: no window, a host that records what it is asked, and the
// fake platform as the system.
#include <filesystem>
#include <string>
#include <vector>

#include "app/joystick_engine.h"
#include "config/config_file.h"
#include "config/presets.h"
#include "platform/input_hooks.h"
#include "program_fixture.h"

namespace stickvane::test {
namespace {

namespace fs = std::filesystem;

class RecordingHost final : public EngineHost {
 public:
  void BeforeTick() override { calls.push_back("before tick"); }
  void ShowMouseState() override { calls.push_back("mouse state"); }
  void ShowJoystickState() override { calls.push_back("joystick state"); }
  Settings CurrentSettings() const override { return settings; }
  bool LoadProfile(const Profile& profile) override {
    calls.push_back("load " + profile.program + ButtonOne());
    return loadSucceeds;
  }
  void RestoreSettings(const Settings& restored) override {
    calls.push_back("restore " + std::to_string(restored.wheelSteps) + ButtonOne());
  }
  // The joystick's first button as the game last saw it.
  static std::string ButtonOne() {
    return fake::SentReports().back().Digital[0] != 0 ? ", button held" : ", buttons up";
  }
  void ShowProfileInForce(const std::string& program) override {
    calls.push_back("in force '" + program + "'");
  }

  Settings settings = DefaultPreset();
  bool loadSucceeds = true;
  std::vector<std::string> calls;
};

class JoystickEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSystem();
    application_ = std::make_unique<ui::Application>();
  }
  void TearDown() override {
    engine_.reset();
    application_.reset();
  }

  void Start(const Settings& settings) {
    engine_ = std::make_unique<JoystickEngine>(
        host_, [this](std::string_view text) { warnings_.emplace_back(text); });
    ASSERT_EQ(engine_->Begin(platform::HookLibraryFileName()), HookSession::Start::Running);
    engine_->OpenJoystick();
    engine_->Apply(CompileAll(settings), false);
    engine_->Run();
  }
  static JoystickReport LastReport() { return fake::SentReports().back(); }

  std::unique_ptr<ui::Application> application_;
  RecordingHost host_;
  std::vector<std::string> warnings_;
  std::unique_ptr<JoystickEngine> engine_;
};

TEST_F(JoystickEngineTest, TicksAndReportsBetweenThemRunWithoutAWindow) {
  Settings settings = DefaultPreset();
  settings.response.reportInterval = 5;
  Start(settings);
  fake::MovePointer(1919, 540);
  headless::AdvanceTime(50);
  const auto yaw = static_cast<std::int32_t>(16384.5 + (1919.0 / 1920 - 0.5) * 32767);
  EXPECT_EQ(Value(LastReport().Analog[3]), yaw);
  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{"before tick", "mouse state", "joystick state"}));

  // The middle button is joystick button 1: reported once the interval has passed, no tick.
  const std::size_t afterTick = fake::SentReports().size();
  fake::PressMouseButton(vk::kMiddleButton);
  headless::AdvanceTime(5);
  ASSERT_EQ(fake::SentReports().size(), afterTick + 1);
  EXPECT_EQ(LastReport().Digital[0], 1);
  EXPECT_EQ(host_.calls.size(), 3U) << "a report between ticks is no tick";
  EXPECT_TRUE(warnings_.empty());

  // The input source is told what the reports need: the pointer's place and a report within
  // the interval; with a stick that follows the mouse and only the tick, neither.
  EXPECT_TRUE(fake::InputNeedsNow().placeMatters);
  EXPECT_EQ(fake::InputNeedsNow().reportWithinMs, 5);
  Settings held = DefaultPreset();
  held.response.stickMode = StickMode::Hold;
  engine_->Apply(CompileAll(held), false);
  EXPECT_FALSE(fake::InputNeedsNow().placeMatters);
  EXPECT_EQ(fake::InputNeedsNow().reportWithinMs, std::nullopt);

  engine_->End();
  EXPECT_FALSE(engine_->Timer().Running());
  EXPECT_EQ(engine_->Status(), nullptr);
}

TEST_F(JoystickEngineTest, AProfileComesAndGoesThroughTheHostAndARefusedOneWaitsForANewStart) {
  const fs::path folder = fs::temp_directory_path() / "stickvane-engine-profiles";
  fs::remove_all(folder);
  fs::create_directories(folder);
  ASSERT_TRUE(SaveConfigFile(folder / "Sim.exe.qvx", DefaultPreset()));
  fake::SetProfilesFolder(folder);
  host_.settings.wheelSteps = 23;  // what the window holds before the game
  Start(host_.settings);
  fake::PressMouseButton(vk::kMiddleButton);
  headless::AdvanceTime(50);
  ASSERT_EQ(LastReport().Digital[0], 1);

  const auto look = [&] {
    host_.calls.clear();
    headless::AdvanceTime(1000);
    std::erase_if(host_.calls, [](const std::string& call) {
      return call == "before tick" || call.ends_with(" state");
    });
  };
  fake::StartProcess("/opt/sim/Sim.exe");
  look();
  // The buttons are let go before the settings change, the held one included.
  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{"load Sim.exe, buttons up", "in force 'Sim.exe'"}));
  headless::AdvanceTime(50);
  ASSERT_EQ(LastReport().Digital[0], 1);
  fake::EndProcess("/opt/sim/Sim.exe");
  look();
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"restore 23, buttons up", "in force ''"}));

  host_.loadSucceeds = false;
  fake::StartProcess("/opt/sim/Sim.exe");
  look();
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"load Sim.exe, buttons up"}));
  look();
  EXPECT_TRUE(host_.calls.empty()) << "tried again while the same run goes on";
  fake::EndProcess("/opt/sim/Sim.exe");
  look();
  fake::StartProcess("/opt/sim/Sim.exe");
  look();
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"load Sim.exe, buttons up"}));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace stickvane::test
