#include "platform/linux/uinput_joystick.h"

#include <gtest/gtest.h>
#include <linux/input.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

// How udev, SDL and Wine sort an input device, each rule as they apply it to what the device
// says it is. A device that breaks one is hidden from games, or shown to them as a game pad.
struct IdentityRule {
  const char* what;
  std::function<bool(const DeviceDescription&)> kept;
};

int CodesIn(const DeviceDescription& d, unsigned type, unsigned first, unsigned last) {
  int n = 0;
  for (const DeviceCode& c : d.codes) n += c.type == type && c.code >= first && c.code <= last;
  return n;
}

std::vector<unsigned> CodesOf(const DeviceDescription& d, unsigned type) {
  std::vector<unsigned> codes;
  for (const DeviceCode& c : d.codes)
    if (c.type == type) codes.push_back(c.code);
  return codes;
}

const std::vector<IdentityRule>& IdentityRules() {
  static const std::vector<IdentityRule> rules = {
      {"udev: ABS_X and ABS_Y",
       [](const DeviceDescription& d) {
         return CodesIn(d, EV_ABS, ABS_X, ABS_X) == 1 && CodesIn(d, EV_ABS, ABS_Y, ABS_Y) == 1;
       }},
      {"udev: no mouse button",
       [](const DeviceDescription& d) { return CodesIn(d, EV_KEY, BTN_LEFT, BTN_TASK) == 0; }},
      {"udev: no pen, touch or multi-touch",
       [](const DeviceDescription& d) {
         return CodesIn(d, EV_KEY, BTN_TOOL_PEN, BTN_TOOL_QUADTAP) == 0 &&
                CodesIn(d, EV_ABS, ABS_MT_SLOT, ABS_MT_TOOL_Y) == 0 && d.properties.empty();
       }},
      {"udev: at most three keyboard keys",
       [](const DeviceDescription& d) { return CodesIn(d, EV_KEY, KEY_ESC, BTN_MISC - 1) <= 3; }},
      {"SDL: no game-pad button",
       [](const DeviceDescription& d) { return CodesIn(d, EV_KEY, BTN_GAMEPAD, BTN_THUMBR) == 0; }},
      {"SDL: a name it does not skip",
       [](const DeviceDescription& d) {
         return !d.name.starts_with("uinput-") && !d.name.starts_with("Mouse ") &&
                d.name.find(" Keyboard") == std::string::npos;
       }},
      {"Wine: not an XInput pad",
       [](const DeviceDescription& d) {
         return CodesOf(d, EV_ABS).size() < 6 || CodesOf(d, EV_KEY).size() < 14;
       }},
      {"Wine: the axes in the report's order are X, Y, Z, Rx",
       [](const DeviceDescription& d) {
         const std::vector<unsigned> axes = CodesOf(d, EV_ABS);
         return std::is_sorted(axes.begin(), axes.end()) &&
                std::adjacent_find(axes.begin(), axes.end()) == axes.end();
       }},
      {"readers: the USB bus, ids not zero",
       [](const DeviceDescription& d) {
         return d.bustype == BUS_USB && d.vendor != 0 && d.product != 0;
       }},
  };
  return rules;
}

TEST(UinputJoystickIdentityTest, TheDeviceIsAJoystickToUdevSdlAndWine) {
  const DeviceDescription device = UinputJoystick::Description();
  EXPECT_EQ(device.name, "Stickvane Virtual Joystick");
  EXPECT_EQ(CodesOf(device, EV_ABS),
            (std::vector<unsigned>{ABS_X, ABS_Y, ABS_THROTTLE, ABS_RUDDER}));
  EXPECT_EQ(CodesOf(device, EV_KEY).size(), 8u);
  for (const IdentityRule& rule : IdentityRules()) EXPECT_TRUE(rule.kept(device)) << rule.what;
}

// Each rule catches the change that would break it, so that the test above cannot pass on a
// rule that checks nothing.
TEST(UinputJoystickIdentityTest, EachRuleCatchesTheChangeThatBreaksIt) {
  const auto withKeys = [](std::vector<unsigned> keys) {
    return [keys](DeviceDescription& d) {
      for (unsigned key : keys) d.codes.push_back({EV_KEY, key});
    };
  };
  struct Case {
    const char* change;
    std::function<void(DeviceDescription&)> apply;
    const char* broken;
  };
  const Case cases[] = {
      {"no ABS_Y",
       [](DeviceDescription& d) {
         std::erase_if(d.codes,
                       [](const DeviceCode& c) { return c.type == EV_ABS && c.code == ABS_Y; });
       },
       "udev: ABS_X and ABS_Y"},
      {"a left button", withKeys({BTN_LEFT}), "udev: no mouse button"},
      {"a pen", withKeys({BTN_TOOL_PEN}), "udev: no pen, touch or multi-touch"},
      {"four letters", withKeys({KEY_A, KEY_B, KEY_C, KEY_D}), "udev: at most three keyboard keys"},
      {"a south button", withKeys({BTN_SOUTH}), "SDL: no game-pad button"},
      {"a remapper's name", [](DeviceDescription& d) { d.name = "uinput-stickvane"; },
       "SDL: a name it does not skip"},
      {"six axes and fourteen buttons",
       [&withKeys](DeviceDescription& d) {
         for (unsigned axis : {ABS_Z, ABS_RX}) d.codes.push_back({EV_ABS, axis, 0, 255});
         withKeys({BTN_BASE3, BTN_BASE4, BTN_BASE5, BTN_BASE6, BTN_DEAD, BTN_9})(d);
         // In order, as such a device would list them, so that only the count is at fault.
         std::sort(d.codes.begin(), d.codes.end(), [](const DeviceCode& a, const DeviceCode& b) {
           return a.type != b.type ? a.type < b.type : a.code < b.code;
         });
       },
       "Wine: not an XInput pad"},
      {"yaw before throttle",
       [](DeviceDescription& d) {
         for (DeviceCode& c : d.codes) {
           if (c.type != EV_ABS) continue;
           if (c.code == ABS_THROTTLE)
             c.code = ABS_RUDDER;
           else if (c.code == ABS_RUDDER)
             c.code = ABS_THROTTLE;
         }
       },
       "Wine: the axes in the report's order are X, Y, Z, Rx"},
      {"a virtual bus", [](DeviceDescription& d) { d.bustype = BUS_VIRTUAL; },
       "readers: the USB bus, ids not zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    DeviceDescription changed = UinputJoystick::Description();
    c.apply(changed);
    for (const IdentityRule& rule : IdentityRules())
      EXPECT_EQ(rule.kept(changed), std::string(rule.what) != c.broken) << rule.what;
  }
}

}  // namespace
}  // namespace stickvane::platform
