// The hook library as the Linux program loads it: only from its own folders, never through the
// system's search path, and able to read the screen size the program exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hook/hook.h"
#include "platform/library.h"
#include "platform/linux/program_folder.h"
#include "platform/linux/screen_metrics.h"
#include "platform/linux/x_button_messages.h"

namespace stickvane::platform {
namespace {

namespace fs = std::filesystem;

TEST(LibraryCandidatesTest, OnlyPlainFileNamesInTheProgramsFolders) {
  const fs::path folder = "/opt/stickvane/bin";
  EXPECT_EQ(LibraryCandidates(folder, "libHook.so", "../lib/stickvane"),
            (std::vector<fs::path>{"/opt/stickvane/bin/libHook.so",
                                   "/opt/stickvane/lib/stickvane/libHook.so"}));
  EXPECT_EQ(LibraryCandidates(folder, "libHook.so", ""),
            std::vector<fs::path>{"/opt/stickvane/bin/libHook.so"});
  for (const char* name : {"", ".", "..", "../libHook.so", "sub/libHook.so", "/tmp/libHook.so"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LibraryCandidates(folder, name, "../lib/stickvane").empty());
  }
}

TEST(LibraryTest, ProgramFolderIsThisTestsFolder) {
  const auto folder = ProgramFolder();
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(fs::exists(*folder / "platform_linux_desktop_tests"));
}

// Without /proc (a container or chroot without it) the folder comes from the path the program
// was started with, as the shell resolved it, links followed.
TEST(LibraryTest, ProgramFolderWithoutProcComesFromTheStartPath) {
  const fs::path folder = *ProgramFolder();
  const fs::path noProc = "/nonexistent-proc/self/exe";
  const fs::path elsewhere = fs::temp_directory_path() / "stickvane-start-path-test";
  fs::remove_all(elsewhere);
  fs::create_directories(elsewhere);
  fs::create_symlink(folder / "platform_linux_desktop_tests", elsewhere / "linked-tests");
  struct Case {
    const char* what;
    std::string start;
    fs::path working;
    std::string path;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"absolute", (folder / "platform_linux_desktop_tests").string(), "/", "", folder},
      {"relative", "./platform_linux_desktop_tests", folder, "", folder},
      {"relative with a folder", folder.filename().string() + "/platform_linux_desktop_tests",
       folder.parent_path(), "", folder},
      {"found in PATH", "platform_linux_desktop_tests", "/", "/nonexistent:" + folder.string(),
       folder},
      {"empty PATH entry is the working folder", "platform_linux_desktop_tests", folder,
       "/nonexistent:", folder},
      {"through a link", (elsewhere / "linked-tests").string(), "/", "", folder},
      {"not in PATH", "platform_linux_desktop_tests", "/", "/nonexistent", std::nullopt},
      {"missing file", "./no-such-program", folder, "", std::nullopt},
      {"no start path", "", folder, folder.string(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ProgramFolderFrom(noProc, c.start, c.working, c.path), c.expected);
  }
  fs::remove_all(elsewhere);
}

TEST(LibraryTest, DoesNotSearchTheSystemsLibraryPath) {
  // Present on every system, but not in this program's folder.
  EXPECT_EQ(Library::LoadFromProgramFolder("libc.so.6"), nullptr);
  EXPECT_EQ(Library::LoadFromProgramFolder("no-such-library.so"), nullptr);
}

TEST(LibraryTest, AFileThatIsNoLibraryFailsToLoad) {
  ASSERT_TRUE(fs::exists(*ProgramFolder() / "libNotALibrary.so"));
  EXPECT_EQ(Library::LoadFromProgramFolder("libNotALibrary.so"), nullptr);
}

// libHook.so, copied beside this program at build time.
class LoadedHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = Library::LoadFromProgramFolder(HookLibraryFileName());
    ASSERT_NE(library_, nullptr);
    mouse_ = reinterpret_cast<hook::HookProc>(library_->Find("HookMouse"));
    const auto status =
        reinterpret_cast<hook::GetInputStatusProc>(library_->Find("GetInputStatus"));
    ASSERT_NE(mouse_, nullptr);
    ASSERT_NE(status, nullptr);
    status_ = status();
  }
  void TearDown() override { SetPrimaryScreen({}); }

  void Send(unsigned message, std::int32_t x, std::int32_t y, std::uint32_t data = 0) {
    win::MSLLHOOKSTRUCT record{{x, y}, data, 0, 0, 0};
    mouse_(0, message, reinterpret_cast<win::LPARAM>(&record));
  }

  std::unique_ptr<Library> library_;
  hook::HookProc mouse_ = nullptr;
  InputStatus* status_ = nullptr;
};

TEST_F(LoadedHookTest, FindsTheThreeExportsAndNothingElse) {
  EXPECT_NE(library_->Find("HookKeyboard"), nullptr);
  EXPECT_EQ(library_->Find("GetSystemMetrics"), nullptr);
  EXPECT_EQ(library_->Find("NoSuchExport"), nullptr);
}

TEST_F(LoadedHookTest, ReadsThePrimaryScreensSizeFromTheProgram) {
  SetPrimaryScreen({1920, 0, 1280, 1024});
  Send(win::WM_MOUSEMOVE, 640, 1024);
  EXPECT_EQ(std::uint16_t{status_->ScreenWidth}, 1280);
  EXPECT_EQ(std::uint16_t{status_->ScreenHeight}, 1024);
  EXPECT_EQ(double{status_->NormX}, 0.5);  // a copy: the packed field is unaligned
  EXPECT_EQ(std::int32_t{status_->MouseY}, 1023);

  // A change of the screen is seen at the next move.
  SetPrimaryScreen({0, 0, 800, 600});
  Send(win::WM_MOUSEMOVE, 200, 150);
  EXPECT_EQ(double{status_->NormX}, 0.25);
  EXPECT_EQ(double{status_->NormY}, 0.25);
}

TEST_F(LoadedHookTest, XButtonsLandWhereTheBindingsLook) {
  struct Case {
    unsigned button;
    int keyCode;
  };
  for (const Case& c :
       {Case{1, vk::kLeftButton}, Case{2, vk::kMiddleButton}, Case{3, vk::kRightButton}}) {
    SCOPED_TRACE(c.button);
    for (bool down : {true, false}) {
      const auto message = MouseMessageOfXButton(c.button, down);
      ASSERT_TRUE(message.has_value());
      Send(message->message, 0, 0, message->mouseData);
      EXPECT_EQ(status_->Keys[c.keyCode], down ? 1 : 0);
      EXPECT_EQ(std::int16_t{status_->LastKey}, c.keyCode);
    }
  }

  status_->WheelSteps = 10;
  const std::int32_t total = status_->WheelTotal;
  for (unsigned button : {4u, 4u, 5u, 4u}) {
    const auto message = MouseMessageOfXButton(button, true);
    ASSERT_TRUE(message.has_value());
    Send(message->message, 0, 0, message->mouseData);
  }
  EXPECT_EQ(std::int32_t{status_->WheelTotal}, total + 240);
}

}  // namespace
}  // namespace stickvane::platform
