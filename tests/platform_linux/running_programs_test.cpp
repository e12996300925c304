// The running programs as /proc shows them, and where the profiles are kept.
#include "platform/running_programs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace stickvane::platform {
namespace {

bool Running(const RunningProcess& wanted) {
  const auto all = RunningProcesses();
  return std::find(all.begin(), all.end(), wanted) != all.end();
}

void End(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

pid_t Spawn(const std::string& executable, std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawn(&child, executable.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return -1;
  // The spawn may return before the child has become the new program (a sanitizer's spawn
  // forks first); until then /proc shows this test's own command line. Its own words show that
  // it has.
  std::string wanted;
  for (const std::string& word : words) wanted += word + '\0';
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const std::string cmdline = "/proc/" + std::to_string(child) + "/cmdline";
  for (;;) {
    std::ifstream file(cmdline, std::ios::binary);
    const std::string seen((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (seen == wanted) return child;
    if (std::chrono::steady_clock::now() > deadline) {
      End(child);
      return -1;
    }
    std::this_thread::yield();
  }
}

TEST(RunningProgramsTest, AProcessIsListedWithItsExecutableAndCommandLineWhileItRuns) {
  // A name on the command line other than the executable's, as Wine's processes have.
  const pid_t child = Spawn("/bin/sleep", {"Z:\\games\\Sim.exe", "60"});
  ASSERT_GT(child, 0);
  const RunningProcess expected{std::filesystem::canonical("/bin/sleep").string(),
                                {"Z:\\games\\Sim.exe", "60"}};
  EXPECT_TRUE(Running(expected));
  End(child);
  EXPECT_FALSE(Running(expected));
}

TEST(RunningProgramsTest, AProgramWhoseFileWasReplacedWhileItRunsKeepsItsName) {
  const auto copy =
      std::filesystem::temp_directory_path() / ("stickvane-game-" + std::to_string(::getpid()));
  std::filesystem::copy_file("/bin/sleep", copy, std::filesystem::copy_options::overwrite_existing);
  const pid_t child = Spawn(copy.string(), {"game", "60"});
  ASSERT_GT(child, 0);
  std::filesystem::remove(copy);  // as an update replaces it
  EXPECT_TRUE(Running({copy.string(), {"game", "60"}}));
  End(child);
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
