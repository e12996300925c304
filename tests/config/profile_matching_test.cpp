// Which program a profile belongs to, and which profile is in force while several run.
#include "config/profile_matching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stickvane {
namespace {

TEST(ProfileMatchingTest, ProgramsAreKnownByTheirExecutableOrTheWindowsProgramWineRuns) {
  const struct {
    const char* executable;
    std::vector<std::string> arguments;
    const char* name;
  } cases[] = {
      {"/opt/X-Plane 12/X-Plane-x86_64", {"/opt/X-Plane 12/X-Plane-x86_64"}, "X-Plane-x86_64"},
      {"/usr/bin/sleep", {"sleep", "60"}, "sleep"},
      // Wine and Proton: the Windows program its command line names first.
      {"/usr/lib/wine/wine64-preloader", {"Z:\\games\\IL-2.exe", "-fly"}, "IL-2.exe"},
      {"/usr/bin/wine", {"wine", "Z:\\Program Files\\My Sim\\Sim.exe"}, "Sim.exe"},
      {"/usr/lib/wine/wine64", {"C:\\windows\\system32\\start.EXE", "game.exe"}, "start.EXE"},
      {"/home/me/.steam/steamapps/common/Proton/files/bin/wine64-preloader",
       {"Z:\\games\\DCS\\bin\\DCS.exe"},
       "DCS.exe"},
      // A native program whose argument happens to end in .exe is still itself.
      {"/usr/bin/file", {"file", "setup.exe"}, "file"},
      // Wine with nothing Windows-like on its line.
      {"/usr/bin/wineserver", {"wineserver", "-p"}, "wineserver"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramNameOf(c.executable, c.arguments), c.name) << c.executable;
  }
}

TEST(ProfileMatchingTest, ProfilesAreNamedAfterTheProgramWithoutRegardToCase) {
  EXPECT_EQ(ProgramOfProfile("IL-2.exe.qvx"), "IL-2.exe");
  EXPECT_EQ(ProgramOfProfile("X-Plane-x86_64.QVX"), "X-Plane-x86_64");
  EXPECT_EQ(ProgramOfProfile("My Sim.exe.qvx"), "My Sim.exe");
  EXPECT_EQ(ProgramOfProfile(".qvx"), std::nullopt);
  EXPECT_EQ(ProgramOfProfile("notes.txt"), std::nullopt);
  EXPECT_TRUE(SameProgram("IL-2.exe", "il-2.EXE"));
  EXPECT_FALSE(SameProgram("IL-2.exe", "IL-2"));
}

TEST(ProfileMatchingTest, ATypedProgramNameGivesItsProfilesFileOrNothing) {
  const struct {
    const char* typed;
    std::optional<std::string> file;
  } cases[] = {
      {"IL-2.exe", "IL-2.exe.qvx"},
      {"  My Sim.exe\t", "My Sim.exe.qvx"},
      {"X-Plane-x86_64.QVX", "X-Plane-x86_64.qvx"},  // not doubled
      {"", std::nullopt},
      {"   ", std::nullopt},
      {".qvx", std::nullopt},
      {"..", std::nullopt},
      {"games/Sim.exe", std::nullopt},
      {"Z:\\games\\Sim.exe", std::nullopt},
      {"Sim?.exe", std::nullopt},
      {"Sim\n.exe", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileFileName(c.typed), c.file) << '"' << c.typed << '"';
  }
}

TEST(ProfileMatchingTest, TheProgramStartedLastHasItsProfileInForce) {
  ActiveProfiles active;
  const struct {
    std::vector<std::string> running;
    bool changed;
    std::optional<std::string> current;
  } steps[] = {
      {{}, false, std::nullopt},
      {{"Sim.exe"}, true, "Sim.exe"},
      {{"Sim.exe", "IL-2.exe"}, true, "IL-2.exe"},
      // The order a look lists them in says nothing of when they started.
      {{"IL-2.exe", "sim.EXE"}, false, "IL-2.exe"},
      {{"Sim.exe"}, true, "Sim.exe"},  // the last one ended: the one before it
      {{"Sim.exe", "IL-2.exe"}, true, "IL-2.exe"},
      {{"IL-2.exe"}, false, "IL-2.exe"},  // the one before ended: nothing changes
      {{}, true, std::nullopt},           // the settings kept aside come back
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::PrintToString(step.running));
    EXPECT_EQ(active.Update(step.running), step.changed);
    EXPECT_EQ(active.Current(), step.current);
  }
}

}  // namespace
}  // namespace stickvane
