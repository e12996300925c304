// The running programs as /proc shows them, and where the profiles are kept.
#include "platform/running_programs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace stickvane::platform {
namespace {

bool Running(const RunningProcess& wanted) {
  const auto all = RunningProcesses();
  return std::find(all.begin(), all.end(), wanted) != all.end();
}

TEST(RunningProgramsTest, AProcessIsListedWithItsExecutableAndCommandLineWhileItRuns) {
  // A name on the command line other than the executable's, as Wine's processes have.
  std::vector<std::string> words{"Z:\\games\\Sim.exe", "60", ""};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.back() = nullptr;
  pid_t child = 0;
  ASSERT_EQ(::posix_spawn(&child, "/bin/sleep", nullptr, nullptr, argv.data(), environ), 0);
  const RunningProcess expected{std::filesystem::canonical("/bin/sleep").string(),
                                {"Z:\\games\\Sim.exe", "60"}};
  // Read on the first two looks that see it, in case the first caught it before its exec.
  RunningProcesses();
  EXPECT_TRUE(Running(expected));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(Running(expected));
}

TEST(RunningProgramsTest, ProfilesAreKeptInTheUsersConfigurationFolder) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string keptConfig = config ? config : "";
  const char* home = std::getenv("HOME");
  const std::string keptHome = home ? home : "";
  const struct {
    const char* config;
    const char* home;
    std::filesystem::path folder;
  } cases[] = {
      {"/home/pilot/.cfg", "/home/pilot", "/home/pilot/.cfg/stickvane/profiles"},
      {"", "/home/pilot", "/home/pilot/.config/stickvane/profiles"},
      // A relative XDG_CONFIG_HOME is to be ignored.
      {"relative", "/home/pilot", "/home/pilot/.config/stickvane/profiles"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    ::setenv("XDG_CONFIG_HOME", c.config, 1);
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(ProfilesFolder(), c.folder) << c.config << " " << c.home;
  }
  ::setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
  if (!config) ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
}  // namespace stickvane::platform
