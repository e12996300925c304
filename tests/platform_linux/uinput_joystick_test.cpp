#include "platform/linux/uinput_joystick.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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

// What `run` writes on the standard error.
std::string StandardErrorOf(const std::function<void()>& run) {
  std::fflush(stderr);
  FILE* capture = std::tmpfile();
  if (capture == nullptr) return "no temporary file";
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(::fileno(capture), STDERR_FILENO);
  run();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::rewind(capture);
  std::string text;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, capture)) > 0;)
    text.append(buffer, n);
  std::fclose(capture);
  return text;
}

// The user's message says only that the joystick cannot be used; the system's reason, with the
// node it concerns, is for whoever started the program from a terminal.
TEST_F(UinputJoystickOpenTest, WritesTheSystemsReasonOnTheStandardError) {
  const std::string missing = (dir_ / "no-such-node").string();
  struct Case {
    const char* what;
    std::string node;
    std::function<bool(UinputJoystick&)> call;
    std::string line;
  };
  const Case cases[] = {
      {"open of a missing node", missing, [](UinputJoystick& j) { return j.Open(); },
       "stickvane: cannot open " + missing + ": No such file or directory\n"},
      {"send before open", "/dev/null", [](UinputJoystick& j) { return j.Send(SomeReport()); },
       "stickvane: cannot send: No such device\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UinputJoystick joystick(c.node);
    bool result = true;
    const std::string written = StandardErrorOf([&] { result = c.call(joystick); });
    EXPECT_FALSE(result);
    EXPECT_EQ(written, c.line);
    EXPECT_EQ(written, "stickvane: " + joystick.LastError() + "\n");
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
