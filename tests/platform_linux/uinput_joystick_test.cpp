#include "platform/linux/uinput_joystick.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace stickvane::platform {
namespace {

namespace fs = std::filesystem;

// A scratch folder holding nodes that are not uinput.
class UinputJoystickOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stickvane-uinput-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "plain-file") << "not a device\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

JoystickReport SomeReport() {
  JoystickReport report{};
  FillReportHeader(report);
  report.Analog[0] = 16384;
  report.Digital[0] = 1;
  return report;
}

TEST_F(UinputJoystickOpenTest, FailsCleanlyOnNodesThatAreNotUinput) {
  struct Case {
    const char* what;
    std::string node;
  };
  const Case cases[] = {
      {"missing node", (dir_ / "no-such-node").string()},
      {"missing folder", (dir_ / "no-such-folder" / "uinput").string()},
      {"empty path", ""},
      {"a folder", dir_.string()},
      {"a plain file", (dir_ / "plain-file").string()},
      {"a character device that is not uinput", "/dev/null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UinputJoystick joystick(c.node);
    EXPECT_FALSE(joystick.Open());
    EXPECT_FALSE(joystick.LastError().empty());
    // The channel never sends after a failed open, but a stray send must not reach anything.
    EXPECT_FALSE(joystick.Send(SomeReport()));
    // Trying again fails the same way rather than holding on to a half-made device.
    EXPECT_FALSE(joystick.Open());
  }
}

TEST_F(UinputJoystickOpenTest, LeavesNoDescriptorOpenAfterFailing) {
  const auto openDescriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto before = openDescriptors();
  {
    UinputJoystick joystick("/dev/null");
    ASSERT_FALSE(joystick.Open());
    EXPECT_EQ(openDescriptors(), before);
  }
  EXPECT_EQ(openDescriptors(), before);
}

TEST(UinputJoystickTest, SendBeforeOpenFails) {
  UinputJoystick joystick("/dev/null");
  EXPECT_FALSE(joystick.Send(SomeReport()));
  EXPECT_FALSE(joystick.LastError().empty());
}

}  // namespace
}  // namespace stickvane::platform
