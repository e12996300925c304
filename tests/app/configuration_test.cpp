// Presets, saving and loading through the window's buttons and file dialogs.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program_options.h"
#include "config/config_file.h"
#include "config/presets.h"
#include "program_fixture.h"

namespace stickvane::test {
namespace {

namespace fs = std::filesystem;

class ConfigurationTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ =
        fs::temp_directory_path() /
        ("stickvane-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Start();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    fs::remove_all(folder_);
  }

  void Click(const std::string& name) { Control<ui::SpeedButton>(name).UserClick(); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

TEST_F(ConfigurationTest, PresetsFillTheControlsAndTheTables) {
  Form().Row(MappingPage::Wheel, 7).cbxWhen->UserSelect(4);
  Click("sbnConfigZero");
  EXPECT_EQ(Form().ReadSettings(), ZeroPreset());
  EXPECT_EQ(Form().DefineButton(0).Caption(), "<not defined>");
  EXPECT_EQ(Form().Row(MappingPage::Left, 0).edtEffect->Text(), "100");
  const auto& tables = Form().Engine().Emulation().tables;
  EXPECT_EQ(tables.weights, AxisWeights{});
  EXPECT_EQ(tables.bindings, KeyBindings{});

  Click("sbnConfigDefault");
  Click("sbnConfigDefault");
  EXPECT_EQ(Form().ReadSettings(), DefaultPreset());
  EXPECT_EQ(Form().DefineButton(0).Caption(), "(Button3)");
  EXPECT_EQ(Form().DefineButton(32).Caption(), "(LAlt)");
  EXPECT_EQ(Form().DefineButton(47).Caption(), "(RShift)");
  EXPECT_EQ(Form().Row(MappingPage::Left, 2).edtEffect->Text(), "25");
  EXPECT_DOUBLE_EQ(tables.weights[0][0][2], -0.25);
  EXPECT_EQ(tables.bindings[kRowDisable], (std::array<std::int32_t, 4>{162, 160, 163, 161}));
}

TEST_F(ConfigurationTest, SaveWritesTheControlsAndLoadRestoresThem) {
  Form().Row(MappingPage::Forw, 6).cbxWhen->UserSelect(25);
  Form().Row(MappingPage::Forw, 6).cbxJoy->UserSelect(4);
  Form().Row(MappingPage::Forw, 6).updn->SetPosition(321);
  Control<ui::UpDown>("updnWheelSteps").SetPosition(37);
  const Settings saved = Form().ReadSettings();

  const fs::path file = folder_ / "flight.qvx";
  headless::AnswerFileDialog(file.string());
  Click("sbnConfigSave");
  EXPECT_EQ(Read(file), FormatConfig(saved));
  EXPECT_TRUE(headless::MessageBoxes().empty());

  Click("sbnConfigZero");
  headless::AnswerFileDialog(file.string());
  Click("sbnConfigLoad");
  EXPECT_EQ(Form().ReadSettings(), saved);
  EXPECT_EQ(Form().DefineButton(36).Caption(), "(LAlt)");
  EXPECT_EQ(Form().Row(MappingPage::Forw, 6).edtEffect->Text(), "321");
  EXPECT_DOUBLE_EQ(Form().Engine().Emulation().tables.weights[1][1][24], -3.21);
  EXPECT_EQ(Value(Status().WheelSteps), 37);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ConfigurationTest, DialogsCarryTheFilterExtensionAndOptions) {
  headless::AnswerFileDialog(std::nullopt);
  Click("sbnConfigLoad");
  headless::AnswerFileDialog(std::nullopt);
  Click("sbnConfigSave");
  ASSERT_EQ(headless::FileDialogs().size(), 2u);
  for (const auto& dialog : headless::FileDialogs()) {
    EXPECT_EQ(dialog.filter, "Qorvix Configs (*.qvx)|*.qvx");
    EXPECT_EQ(dialog.defaultExt, "qvx");
    EXPECT_TRUE(dialog.options.hideReadOnly);
    EXPECT_TRUE(dialog.options.pathMustExist);
    EXPECT_FALSE(dialog.options.overwritePrompt);
    EXPECT_TRUE(dialog.options.enableSizing);
  }
  EXPECT_EQ(headless::FileDialogs()[0].kind, ui::FileDialogKind::Open);
  EXPECT_TRUE(headless::FileDialogs()[0].options.fileMustExist);
  EXPECT_FALSE(headless::FileDialogs()[1].options.fileMustExist);
  // Cancelling changes nothing and says nothing.
  EXPECT_EQ(Form().ReadSettings(), DefaultPreset());
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(ConfigurationTest, BadFileChangesNothingAndSaysWhere) {
  const fs::path file = folder_ / "broken.qvx";
  std::ofstream(file) << "1\r\n2\r\nthree\r\n";
  Form().Row(MappingPage::Left, 0).updn->SetPosition(77);
  const Settings before = Form().ReadSettings();
  const auto tablesBefore = Form().Engine().Emulation().tables.weights;

  headless::AnswerFileDialog(file.string());
  Click("sbnConfigLoad");
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const auto& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.caption, "Warning!");
  EXPECT_EQ(box.icon, ui::MessageIcon::Warning);
  EXPECT_TRUE(box.text.starts_with("Failed to load config.\nLine 3")) << box.text;
  EXPECT_NE(box.text.find("kept"), std::string::npos) << box.text;
  EXPECT_EQ(Form().ReadSettings(), before);
  EXPECT_EQ(Form().Engine().Emulation().tables.weights, tablesBefore);
}

TEST_F(ConfigurationTest, FailedSaveSaysSoAndKeepsTheOldFile) {
  const fs::path file = folder_ / "locked.qvx";
  std::ofstream(file) << "old";
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  headless::AnswerFileDialog(file.string());
  Click("sbnConfigSave");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Failed to save config"});
  EXPECT_EQ(Read(file), "old");
}

TEST_F(ConfigurationTest, AConfigurationGivenAtStartIsLoadedBeforeTheFirstTick) {
  const fs::path good = folder_ / "start.qvx";
  Settings wanted = ZeroPreset();
  wanted.Row(MappingPage::Left, 0) = {1, 1, 250};
  ASSERT_TRUE(SaveConfigFile(good, wanted));
  ApplyProgramOptions(Windows(), {.startConfig = good.string()});
  EXPECT_EQ(Form().ReadSettings(), wanted);
  EXPECT_TRUE(fake::SentReports().empty()) << "a tick ran before the file was loaded";
  EXPECT_TRUE(headless::MessageBoxes().empty());

  // A bad one: the message "Load config" gives, and the default preset stays.
  const fs::path bad = folder_ / "bad.qvx";
  std::ofstream(bad) << "1\r\n2\r\nthree\r\n";
  Stop();
  Start();
  ApplyProgramOptions(Windows(), {.startConfig = bad.string()});
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_TRUE(headless::MessageBoxes()[0].text.starts_with("Failed to load config.\nLine 3"));
  EXPECT_EQ(Form().ReadSettings(), DefaultPreset());
}

TEST(ProgramOptionsTest, ConfigHelpAndVersionAreTakenAndTheRestLeftForThePlatform) {
  const struct {
    std::vector<std::string> arguments;
    std::optional<std::string> config;
    std::vector<std::string> rest;
    bool error;
    bool help = false;
    bool version = false;
  } cases[] = {
      {{}, {}, {}, false},
      {{"--config", "my setup.qvx"}, "my setup.qvx", {}, false},
      {{"--input=evdev", "--config=a.qvx"}, "a.qvx", {"--input=evdev"}, false},
      {{"--config", "a.qvx", "--input=x11"}, "a.qvx", {"--input=x11"}, false},
      {{"--config"}, {}, {}, true},
      {{"--config="}, {}, {}, true},
      {{"--other"}, {}, {"--other"}, false},
      {{"--help"}, {}, {}, false, true},
      {{"-h", "--input=x11"}, {}, {"--input=x11"}, false, true},
      {{"--version"}, {}, {}, false, false, true},
      // A file may be named like an option.
      {{"--config", "--help"}, "--help", {}, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    const ProgramOptions options = TakeProgramOptions(arguments);
    EXPECT_EQ(!options.error.empty(), c.error) << testing::PrintToString(c.arguments);
    if (c.error) continue;
    EXPECT_EQ(options.startConfig, c.config) << testing::PrintToString(c.arguments);
    EXPECT_EQ(arguments, c.rest) << testing::PrintToString(c.arguments);
    EXPECT_EQ(options.help, c.help) << testing::PrintToString(c.arguments);
    EXPECT_EQ(options.version, c.version) << testing::PrintToString(c.arguments);
  }
}

}  // namespace
}  // namespace stickvane::test
