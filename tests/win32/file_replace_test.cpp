// A save stopped half-way: the system moved the old file aside and could put neither file in
// the target's place. The old file's only copy then stays, whatever the saves after it do.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/win32/file_replace_calls.h"

namespace stickvane::platform {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesEndingIn(const fs::path& folder, const std::string& ending) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() >= ending.size() && name.ends_with(ending)) found.push_back(entry.path());
  }
  return found;
}

// ReplaceFileW as it ends when the new file cannot take the old one's name: the old file is
// under the backup's name, and the system says so.
BOOL WINAPI ReplaceStoppingHalfWay(LPCWSTR replaced, LPCWSTR, LPCWSTR backup, DWORD, LPVOID,
                                   LPVOID) {
  if (!MoveFileW(replaced, backup)) return FALSE;
  SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  return FALSE;
}

BOOL WINAPI MoveRefused(LPCWSTR, LPCWSTR, DWORD) {
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

class FileReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    CurrentFileReplaceCalls() = FileReplaceCalls{};
    fs::remove_all(folder_);
  }

  const fs::path folder_ = fs::temp_directory_path() / "stickvane-file-replace-test";
  const fs::path target_ = folder_ / "setup.qvx";
};

TEST_F(FileReplaceTest, AReplacementStoppedHalfWayKeepsTheOldFileForGood) {
  std::ofstream(target_, std::ios::binary) << "old setup";
  CurrentFileReplaceCalls() = {&ReplaceStoppingHalfWay, &MoveRefused};
  EXPECT_FALSE(ReplaceFileContents(target_, "new setup"));
  const std::vector<fs::path> backups = FilesEndingIn(folder_, ".bak");
  ASSERT_EQ(backups.size(), 1u) << "the old file is gone";
  EXPECT_EQ(Contents(backups[0]), "old setup");
  EXPECT_TRUE(FilesEndingIn(folder_, ".tmp").empty()) << "the written file was left behind";

  // The next save, which removes what earlier saves left behind, leaves the old file alone.
  CurrentFileReplaceCalls() = FileReplaceCalls{};
  EXPECT_TRUE(ReplaceFileContents(target_, "newer setup"));
  EXPECT_EQ(Contents(target_), "newer setup");
  ASSERT_TRUE(fs::exists(backups[0]));
  EXPECT_EQ(Contents(backups[0]), "old setup");
}

TEST_F(FileReplaceTest, AReplacementPutRightLeavesNoBackup) {
  std::ofstream(target_, std::ios::binary) << "old setup";
  CurrentFileReplaceCalls().replaceFile = &ReplaceStoppingHalfWay;
  EXPECT_TRUE(ReplaceFileContents(target_, "new setup"));
  EXPECT_EQ(Contents(target_), "new setup");
  EXPECT_TRUE(FilesEndingIn(folder_, ".bak").empty());
  EXPECT_TRUE(FilesEndingIn(folder_, ".tmp").empty());
}

}  // namespace
}  // namespace stickvane::platform
