// The running programs as /proc shows them, and where the profiles are kept.
#include "platform/running_programs.h"

#include "platform/linux/proc_processes.h"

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
  // A name on the command line other than the executable's, as Wine's processes have; this
  // test's own, so that another run of it at the same time is not taken for its child.
  const std::string name = "Z:\\games\\Sim-" + std::to_string(::getpid()) + ".exe";
  const pid_t child = Spawn("/bin/sleep", {name, "60"});
  ASSERT_GT(child, 0);
  const RunningProcess expected{std::filesystem::canonical("/bin/sleep").string(), {name, "60"}};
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

TEST(RunningProgramsTest, AProcessThatExecsAnotherProgramIsThatProgramAtTheNextLook) {
  // A launcher's wrapper: it runs a while, then execs the game under the same process id.
  const auto flag =
      std::filesystem::temp_directory_path() / ("stickvane-exec-" + std::to_string(::getpid()));
  std::filesystem::remove(flag);
  const std::string script =
      "while [ ! -e '" + flag.string() + "' ]; do sleep 0.02; done; exec /bin/sleep 60";
  const pid_t child = Spawn("/bin/sh", {"sh", "-c", script});
  ASSERT_GT(child, 0);
  const RunningProcess wrapper{std::filesystem::canonical("/bin/sh").string(),
                               {"sh", "-c", script}};
  EXPECT_TRUE(Running(wrapper));
  EXPECT_TRUE(Running(wrapper));  // looked at twice before the exec
  std::ofstream(flag).put('\n');
  const RunningProcess game{std::filesystem::canonical("/bin/sleep").string(),
                            {"/bin/sleep", "60"}};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool seen = false;
  while (!(seen = Running(game)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(seen) << "the exec was never seen";
  EXPECT_FALSE(Running(wrapper));
  End(child);
  std::filesystem::remove(flag);
}

// A process table of the test's own, laid out as /proc lays out a process.
class FakeProcTable {
 public:
  FakeProcTable()
      : root_(std::filesystem::temp_directory_path() /
              ("stickvane-proc-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
  }
  ~FakeProcTable() { std::filesystem::remove_all(root_); }

  void Put(int pid, const std::string& exe, const std::vector<std::string>& words) {
    const auto folder = root_ / std::to_string(pid);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(exe, folder / "exe");
    std::ofstream cmdline(folder / "cmdline", std::ios::binary);
    for (const std::string& word : words) cmdline << word << '\0';
  }
  // A process whose command line fails to be read, as one that ends while it is read.
  void PutUnreadable(int pid, const std::string& exe) {
    Put(pid, exe, {});
    const auto cmdline = root_ / std::to_string(pid) / "cmdline";
    std::filesystem::remove(cmdline);
    std::filesystem::create_directory(cmdline);  // reading it fails with EISDIR
  }
  void Remove(int pid) { std::filesystem::remove_all(root_ / std::to_string(pid)); }
  std::string Root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

TEST(RunningProgramsTest, ANewProgramUnderAReusedIdOrAfterAnExecIsReadAgain) {
  FakeProcTable table;
  ProcProcesses processes(table.Root());
  const std::string wine = "/usr/lib/wine/wine64-preloader";
  table.Put(100, "/usr/bin/python3", {"python3", "updater.py"});
  table.Put(200, "/usr/bin/bash", {"bash", "launch"});
  // Wine's new process, caught between its fork and its exec of the same loader.
  table.Put(300, wine, {"Z:\\games\\launcher.exe"});
  const std::vector<RunningProcess> first{{"/usr/bin/python3", {"python3", "updater.py"}},
                                          {"/usr/bin/bash", {"bash", "launch"}},
                                          {wine, {"Z:\\games\\launcher.exe"}}};
  EXPECT_EQ(processes.Look(), first);
  table.Put(300, wine, {"Z:\\games\\One.exe"});
  const std::vector<RunningProcess> second{{"/usr/bin/python3", {"python3", "updater.py"}},
                                           {"/usr/bin/bash", {"bash", "launch"}},
                                           {wine, {"Z:\\games\\One.exe"}}};
  EXPECT_EQ(processes.Look(), second);
  EXPECT_EQ(processes.Look(), second);
  // Between two later looks: 100 ends and a Windows game under Wine takes its id; 200 execs a
  // game.
  table.Put(100, wine, {"Z:\\games\\Two.exe"});
  table.Put(200, "/opt/game/sim", {"./sim"});
  table.Remove(300);
  EXPECT_EQ(processes.Look(), (std::vector<RunningProcess>{{wine, {"Z:\\games\\Two.exe"}},
                                                           {"/opt/game/sim", {"./sim"}}}));
  table.Remove(100);
  EXPECT_EQ(processes.Look(), (std::vector<RunningProcess>{{"/opt/game/sim", {"./sim"}}}));
  // An exec caught half way: the new executable, its command line not yet set out.
  table.Put(200, "/opt/game/sim2", {});
  EXPECT_EQ(processes.Look(), (std::vector<RunningProcess>{{"/opt/game/sim2", {}}}));
  table.Put(200, "/opt/game/sim2", {"./sim2", "-fly"});
  EXPECT_EQ(processes.Look(),
            (std::vector<RunningProcess>{{"/opt/game/sim2", {"./sim2", "-fly"}}}));
}

TEST(RunningProgramsTest, AProcessWhoseCommandLineFailsToBeReadIsLeftOutAndReadAtTheNextLook) {
  FakeProcTable table;
  ProcProcesses processes(table.Root());
  table.Put(100, "/usr/bin/bash", {"bash"});
  table.PutUnreadable(200, "/opt/game/sim");
  EXPECT_EQ(processes.Look(), (std::vector<RunningProcess>{{"/usr/bin/bash", {"bash"}}}));
  table.Put(200, "/opt/game/sim", {"./sim"});
  EXPECT_EQ(processes.Look(), (std::vector<RunningProcess>{{"/usr/bin/bash", {"bash"}},
                                                           {"/opt/game/sim", {"./sim"}}}));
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
