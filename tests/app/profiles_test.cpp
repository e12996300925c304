// Per-game profiles: a game with a profile starting brings its settings, its end gives back the
// ones before; the Profiles page shows and saves them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "config/config_file.h"
#include "config/presets.h"
#include "program_fixture.h"

namespace stickvane::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLookMs = 1000;

class ProfilesTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() /
              ("stickvane-profiles-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fake::SetProfilesFolder(folder_);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    fs::remove_all(folder_);
  }

  // The default settings with the wheel's step count telling them apart.
  static Settings Distinct(int wheelSteps) {
    Settings settings = DefaultPreset();
    settings.wheelSteps = wheelSteps;
    return settings;
  }
  void WriteProfile(const std::string& program, const Settings& settings) {
    ASSERT_TRUE(SaveConfigFile(folder_ / (program + ".qvx"), settings));
  }
  void Look() { headless::AdvanceTime(kLookMs); }
  int WheelSteps() { return Form().ReadSettings().wheelSteps; }
  ui::StringGrid& Grid() { return Control<ui::StringGrid>("sgrdProfiles"); }
  void ShowProfilesPage() {
    auto& pages = Control<ui::PageControl>("pgxMain");
    for (int i = 0; i < pages.PageCount(); ++i) {
      if (pages.Page(i).Name() == "tabProfiles") pages.UserSelectPage(i);
    }
  }

  fs::path folder_;
};

TEST_F(ProfilesTest, AGamesProfileIsInForceWhileItRunsAndNoButtonStaysPressedThroughTheSwitch) {
  WriteProfile("Sim.exe", Distinct(37));
  Start();
  Control<ui::UpDown>("updnWheelSteps").SetPosition(12);  // the user's own change is kept aside
  const Settings before = Form().ReadSettings();
  fake::PressMouseButton(vk::kMiddleButton);  // joystick button 1 in both settings
  Ticks(1);
  ASSERT_EQ(fake::SentReports().back().Digital[0], 1);

  // Started through Wine, as the Windows program its command line names.
  fake::StartProcess("/usr/lib/wine/wine64-preloader", {"Z:\\games\\SIM.EXE", "-fly"});
  const std::size_t sentBefore = fake::SentReports().size();
  Look();
  EXPECT_EQ(WheelSteps(), 37);
  EXPECT_EQ(Form().Caption(), "Stickvane - Sim.exe");
  const std::vector<JoystickReport> after(fake::SentReports().begin() + sentBefore,
                                          fake::SentReports().end());
  EXPECT_EQ(std::count_if(after.begin(), after.end(),
                          [](const JoystickReport& r) { return r.Digital[0] == 0; }),
            1);
  EXPECT_EQ(after.back().Digital[0], 1);  // held, and bound in the profile too

  fake::EndProcess("/usr/lib/wine/wine64-preloader");
  Look();
  EXPECT_EQ(Form().ReadSettings(), before);
  EXPECT_EQ(Form().Caption(), "Stickvane");
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ProfilesTest, TheGameStartedLastWinsAndEachEndGivesBackTheOneBefore) {
  WriteProfile("IL-2.exe", Distinct(21));
  WriteProfile("X-Plane-x86_64", Distinct(22));
  Start();
  fake::StartProcess("/opt/X-Plane 12/X-Plane-x86_64", {"/opt/X-Plane 12/X-Plane-x86_64"});
  Look();
  fake::StartProcess("C:\\Games\\il-2.exe");  // as a Windows snapshot names it
  Look();
  EXPECT_EQ(WheelSteps(), 21);
  EXPECT_EQ(Form().Caption(), "Stickvane - IL-2.exe");
  fake::EndProcess("C:\\Games\\il-2.exe");
  Look();
  EXPECT_EQ(WheelSteps(), 22);
  EXPECT_EQ(Form().Caption(), "Stickvane - X-Plane-x86_64");
  fake::EndProcess("/opt/X-Plane 12/X-Plane-x86_64");
  Look();
  EXPECT_EQ(Form().ReadSettings(), DefaultPreset());
  EXPECT_EQ(Form().Caption(), "Stickvane");
}

TEST_F(ProfilesTest, ABadProfileWarnsOncePerStartOfItsGameAndChangesNothing) {
  {
    std::ofstream bad(folder_ / "Broken.exe.qvx", std::ios::binary);
    bad << "not a configuration";
  }
  Start();
  Control<ui::UpDown>("updnWheelSteps").SetPosition(12);
  const Settings before = Form().ReadSettings();
  // The warning says whose file it is: the program is not in front of the user.
  const fs::path file = folder_ / "Broken.exe.qvx";
  const std::string warning = LoadFailureMessage(
      LoadConfigFile(file).error, "The profile of Broken.exe, " + file.string() + ":");
  ASSERT_TRUE(warning.starts_with("Failed to load config.\nThe profile of Broken.exe, " +
                                  file.string() + ":\nLine 1: "))
      << warning;
  for (int start = 1; start <= 2; ++start) {
    fake::StartProcess("Broken.exe");
    Look();
    Look();
    Look();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(start, warning));
    EXPECT_EQ(Form().ReadSettings(), before);
    EXPECT_EQ(Form().Caption(), "Stickvane");
    fake::EndProcess("Broken.exe");
    Look();
    EXPECT_EQ(Form().ReadSettings(), before);
  }
}

TEST_F(ProfilesTest, NoProcessIsLookedAtUntilTheFolderHoldsAProfile) {
  Start();
  fake::StartProcess("/usr/bin/sleep", {"sleep", "60"});
  for (int i = 0; i < 5; ++i) Look();
  EXPECT_EQ(fake::ProcessLooks(), 0);

  std::ofstream(folder_ / "notes.txt") << "not a profile";
  WriteProfile("sleep", Distinct(40));
  Look();
  EXPECT_EQ(WheelSteps(), 40);
  EXPECT_EQ(fake::ProcessLooks(), 1);
}

TEST_F(ProfilesTest, TheProfilesPageShowsTheFolderTheProfilesAndSavesTheSettingsForAProgram) {
  WriteProfile("IL-2.exe", Distinct(21));
  WriteProfile("Sim.exe", Distinct(22));
  fake::StartProcess("/usr/bin/bash", {"bash"});
  fake::StartProcess("Sim.exe");
  fake::StartProcess("IL-2.exe");
  Start();
  Look();
  ShowProfilesPage();
  EXPECT_EQ(Control<ui::Label>("lblProfilesFolderName").Caption(), folder_.string());
  EXPECT_EQ(Grid().Cell(0, 1), "IL-2.exe");
  EXPECT_EQ(Grid().Cell(1, 1), "active");
  EXPECT_EQ(Grid().Cell(0, 2), "Sim.exe");
  EXPECT_EQ(Grid().Cell(1, 2), "running");
  EXPECT_EQ(Grid().Cell(0, 3), "");

  auto& programs = Control<ui::ComboBox>("cbxProfilePrograms");
  EXPECT_EQ(programs.Items(), (std::vector<std::string>{"bash", "IL-2.exe", "Sim.exe"}));
  programs.UserSelect(0);
  EXPECT_EQ(Control<ui::Edit>("edtProfileName").Text(), "bash");
  Control<ui::SpeedButton>("sbnProfileSave").UserClick();
  // Saved, listed, and in force at once: bash runs and started last of those with a profile.
  EXPECT_EQ(LoadConfigFile(folder_ / "bash.qvx").settings, Distinct(21));
  EXPECT_EQ(Grid().Cell(0, 1), "bash");
  EXPECT_EQ(Grid().Cell(1, 1), "active");
  EXPECT_EQ(Form().Caption(), "Stickvane - bash");

  // A name that can be no file, and the folder opened in the file manager.
  auto& name = Control<ui::Edit>("edtProfileName");
  name.SelectAll();
  name.UserTypeText("Z:\\games\\Sim.exe");
  Control<ui::SpeedButton>("sbnProfileSave").UserClick();
  EXPECT_EQ(
      MessageTexts(),
      (std::vector<std::string>{"Type the name of the game's program file, such as IL-2.exe."}));
  Control<ui::SpeedButton>("sbnProfilesOpen").UserClick();
  EXPECT_EQ(fake::ShownFolders(), std::vector<fs::path>{folder_});
  fake::SetNoFileManager(true);
  Control<ui::SpeedButton>("sbnProfilesOpen").UserClick();
  EXPECT_EQ(MessageTexts().back(), "Cannot open the profiles folder.");
}

TEST_F(ProfilesTest, TheProfilesPageSaysWhyTheFolderCannotBeRead) {
  fs::remove_all(folder_);
  Start();
  ShowProfilesPage();
  Look();
  // No folder yet is no fault.
  EXPECT_EQ(Grid().Cell(0, 1), "(none yet)");
  EXPECT_EQ(Grid().Cell(1, 1), "");
  std::ofstream(folder_) << "a file where the folder should be";
  Look();
  EXPECT_EQ(Grid().Cell(0, 1), "(the folder cannot be read)");
  EXPECT_EQ(Grid().Cell(1, 1), std::make_error_code(std::errc::not_a_directory).message());
  // Mended, it is read again at the next look, its time as it may be.
  fs::remove(folder_);
  fs::create_directories(folder_);
  WriteProfile("IL-2.exe", Distinct(21));
  Look();
  EXPECT_EQ(Grid().Cell(0, 1), "IL-2.exe");
}

}  // namespace
}  // namespace stickvane::test
