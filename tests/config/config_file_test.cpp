#include "config/config_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "config/presets.h"

#if defined(_WIN32)
#include <windows.h>

#include <thread>
#endif

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#define STICKVANE_HAVE_FORK 1
#endif

namespace stickvane {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

Settings SomeSettings() {
  Settings settings = DefaultPreset();
  settings.Row(MappingPage::Forw, 5) = {-1, 8, 400};
  settings.wheelSteps = 37;
  settings.keyCodes[20] = 255;
  return settings;
}

// Each test gets a folder of its own, removed afterwards whatever the test left in it.
class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    folder_ = fs::temp_directory_path() /
              ("stickvane-config-" + std::to_string(stamp) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    file_ = folder_ / "flight.qvx";
  }
  void TearDown() override {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(folder_, ec);
  }

  // Names in the folder, to see that a failed save leaves no temporary behind.
  std::set<std::string> FolderNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(ConfigFileTest, SaveCreatesTheFileAndLoadReadsItBack) {
  ASSERT_TRUE(SaveConfigFile(file_, SomeSettings()));
  EXPECT_EQ(ReadBytes(file_), FormatConfig(SomeSettings()));
  EXPECT_EQ(FolderNames(), std::set<std::string>{"flight.qvx"});

  const ConfigLoadResult result = LoadConfigFile(file_);
  ASSERT_TRUE(result.settings.has_value()) << LoadFailureMessage(result.error);
  EXPECT_EQ(*result.settings, SomeSettings());
}

TEST_F(ConfigFileTest, ShorterSaveOverLongerFileLeavesNoTail) {
  std::string longer;
  for (int n = 0; n < 300; ++n) longer += "-2147483648\r\n";
  WriteBytes(file_, longer);

  ASSERT_TRUE(SaveConfigFile(file_, ZeroPreset()));
  EXPECT_EQ(ReadBytes(file_), FormatConfig(ZeroPreset()));
}

TEST_F(ConfigFileTest, LoadOfMissingFileFailsWithoutCreatingIt) {
  const ConfigLoadResult result = LoadConfigFile(file_);
  EXPECT_FALSE(result.settings.has_value());
  EXPECT_EQ(result.error.line, 0);
  EXPECT_FALSE(fs::exists(file_));

  EXPECT_FALSE(LoadConfigFile(folder_).settings.has_value());
}

TEST_F(ConfigFileTest, ReadOnlyFileLoadsButIsNotSavedOver) {
  ASSERT_TRUE(SaveConfigFile(file_, SomeSettings()));
  const std::string before = ReadBytes(file_);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const ConfigLoadResult result = LoadConfigFile(file_);
  ASSERT_TRUE(result.settings.has_value()) << LoadFailureMessage(result.error);
  EXPECT_EQ(*result.settings, SomeSettings());

  EXPECT_FALSE(SaveConfigFile(file_, ZeroPreset()));
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(FolderNames(), std::set<std::string>{"flight.qvx"});
}

TEST_F(ConfigFileTest, SaveKeepsTheFilesRights) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows files have a read-only attribute, not POSIX rights";
#endif
  WriteBytes(file_, "old");
  const fs::perms rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file_, rights);
  ASSERT_TRUE(SaveConfigFile(file_, ZeroPreset()));
  EXPECT_EQ(fs::status(file_).permissions(), rights);
}

#if defined(_WIN32)
TEST_F(ConfigFileTest, SaveKeepsTheFilesAttributes) {
  WriteBytes(file_, "old");
  ASSERT_TRUE(SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_TRUE(SaveConfigFile(file_, ZeroPreset()));
  EXPECT_NE(GetFileAttributesW(file_.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_NE(ReadBytes(file_), "old");
  EXPECT_EQ(FolderNames(), std::set<std::string>{"flight.qvx"}) << "a temporary was left";
}

TEST_F(ConfigFileTest, SaveWaitsOutAFileHeldOpenForAMoment) {
  WriteBytes(file_, "old");
  // Held as a virus scanner holds it: nobody may delete or rename it while it is open.
  HANDLE held = CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::thread release([held] {
    Sleep(300);
    CloseHandle(held);
  });
  const bool saved = SaveConfigFile(file_, ZeroPreset());
  release.join();
  EXPECT_TRUE(saved);
  EXPECT_NE(ReadBytes(file_), "old");
  EXPECT_EQ(FolderNames(), std::set<std::string>{"flight.qvx"}) << "a temporary was left";
}
#endif

TEST_F(ConfigFileTest, SaveIntoMissingFolderFails) {
  EXPECT_FALSE(SaveConfigFile(folder_ / "missing" / "flight.qvx", ZeroPreset()));
  EXPECT_TRUE(FolderNames().empty());
}

TEST_F(ConfigFileTest, SaveThroughLinkReplacesTheLinkedFile) {
  const fs::path real = folder_ / "real.qvx";
  const fs::path link = folder_ / "link.qvx";
  WriteBytes(real, "old");
  std::error_code ec;
  fs::create_symlink("real.qvx", link, ec);
  if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();

  ASSERT_TRUE(SaveConfigFile(link, SomeSettings()));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(real), FormatConfig(SomeSettings()));
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"link.qvx", "real.qvx"}));
}

// Only a regular file is read: anything else is refused before a byte is read, so the load
// neither blocks (a FIFO without a writer) nor reads for ever (a link to /dev/zero).
TEST_F(ConfigFileTest, OnlyARegularFileIsRead) {
  struct NotAFile {
    const char* what;
    fs::path path;
    std::function<bool(const fs::path&)> make;
    const char* reason;
  };
  const NotAFile cases[] = {
#ifdef _WIN32
      {"folder", folder_, [](const fs::path&) { return true; },
       "The file cannot be opened for reading."},
      {"the NUL device", "NUL", [](const fs::path&) { return true; }, "It is not a regular file."},
#else
      {"folder", folder_, [](const fs::path&) { return true; }, "It is not a regular file."},
#endif
#ifdef STICKVANE_HAVE_FORK
      {"FIFO", folder_ / "fifo.qvx", [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; },
       "It is not a regular file."},
      {"link to /dev/zero", folder_ / "zero.qvx",
       [](const fs::path& p) { return symlink("/dev/zero", p.c_str()) == 0; },
       "It is not a regular file."},
#endif
  };
  for (const NotAFile& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(c.path));
    const ConfigLoadResult result = LoadConfigFile(c.path);
    EXPECT_FALSE(result.settings.has_value());
    EXPECT_EQ(result.error.line, 0);
    EXPECT_EQ(result.error.reason, c.reason);
  }
}

// A save removes the temporaries an interrupted save of the same file left, and no other file.
TEST_F(ConfigFileTest, SaveRemovesStaleTemporariesOfItsTarget) {
  const std::set<std::string> kept = {"flight.qvx", ".other.qvx.stickvane-0badf00d.tmp",
                                      ".flight.qvx.stickvane-12.tmp", ".flight.qvx.tmp",
                                      "flight.qvx.stickvane-0badf00d.tmp"};
  for (const std::string& name : kept) WriteBytes(folder_ / name, "x");
  for (const char* stale :
       {".flight.qvx.stickvane-0badf00d.tmp", ".flight.qvx.stickvane-00000000.tmp"}) {
    WriteBytes(folder_ / stale, "half a save");
  }
  ASSERT_TRUE(SaveConfigFile(file_, SomeSettings()));
  EXPECT_EQ(FolderNames(), kept);
  EXPECT_EQ(ReadBytes(file_), FormatConfig(SomeSettings()));
}

#ifdef STICKVANE_HAVE_FORK
// Root saving over another user's file hands the new file to that user, as the old one was.
TEST_F(ConfigFileTest, RootSavingOverAnotherUsersFileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  WriteBytes(file_, "old");
  const uid_t user = 65534;  // nobody
  const gid_t group = 65534;
  ASSERT_EQ(chown(file_.c_str(), user, group), 0);
  ASSERT_TRUE(SaveConfigFile(file_, SomeSettings()));
  struct stat status {};
  ASSERT_EQ(stat(file_.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, user);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(ReadBytes(file_), FormatConfig(SomeSettings()));
}

// A write that fails part-way for real: a child process may write no more than a few bytes to
// any file, so the new file cannot be completed.
TEST_F(ConfigFileTest, InterruptedSaveLeavesTheOldFileWhole) {
  ASSERT_TRUE(SaveConfigFile(file_, SomeSettings()));
  const std::string before = ReadBytes(file_);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // so the write fails with EFBIG instead of ending the process
    const rlimit limit{16, 16};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    _exit(SaveConfigFile(file_, ZeroPreset()) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should have reported its failure";

  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(FolderNames(), std::set<std::string>{"flight.qvx"});
}
#endif

}  // namespace
}  // namespace stickvane
