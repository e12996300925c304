// Input as a real session mixes it: taps shorter than a tick, each press and release handed to
// the system in one call, and the re-centring and pause keys with a held stick.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "config/config_file.h"
#include "config/presets.h"
#include "driver_fixture.h"
#include "send_input.h"

namespace stickvane::e2e {
namespace {

constexpr WORD kButtonTwoKey = 'K';
constexpr WORD kPauseKey = VK_PAUSE;

// Stickvane.exe started with `--config` and settings the test makes.
class StickvaneWithSettings : public StickvaneWithDriver {
 protected:
  explicit StickvaneWithSettings(const Settings& settings) {
    std::ofstream(std::filesystem::path(config_), std::ios::binary) << FormatConfig(settings);
  }
  ~StickvaneWithSettings() override { DeleteFileW(config_.c_str()); }
  std::wstring Arguments() const override { return L"--config \"" + config_ + L"\""; }

  static Settings WithKeyForButtonTwo(std::int32_t reportInterval) {
    Settings settings = DefaultPreset();
    settings.keyCodes[1 * kSlotsPerRow] = kButtonTwoKey;
    settings.response.reportInterval = reportInterval;
    return settings;
  }

  static bool InjectMiddleButtonTap() {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_MIDDLEDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_MIDDLEUP;
    return SendInput(2, inputs, sizeof inputs[0]) == 2;
  }

  // Every tap shows its button down in a report, then up in a later one.
  void ExpectEveryTapShown() {
    ASSERT_TRUE(WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) > 0; }, 20000))
        << "no report";
    struct Tap {
      const char* what;
      int button;
      bool (*give)();
    };
    const Tap taps[] = {{"the middle button", 0, InjectMiddleButtonTap},
                        {"K", 1, [] { return test::InjectKeyTap(kButtonTwoKey); }}};
    for (int round = 0; round < 5; ++round) {
      for (const Tap& tap : taps) {
        SCOPED_TRACE(std::string(tap.what) + ", tap " + std::to_string(round));
        const int button = tap.button;
        EXPECT_TRUE(GiveUntilSeen([&](int) { return tap.give(); },
                                  [&] {
                                    return WaitForReport(
                                        [button](const JoystickReport& r) {
                                          return DigitalOf(r, button) == 1;
                                        },
                                        kInputTryMs);
                                  }))
            << "never shown down";
        EXPECT_TRUE(WaitForReport([button](const JoystickReport& r) {
          return DigitalOf(r, button) == 0;
        })) << "never let go";
      }
    }
  }

  const std::wstring config_ = OwnTestFile(L"session.qvx");
};

class TapsAtTheTick : public StickvaneWithSettings {
 protected:
  TapsAtTheTick() : StickvaneWithSettings(WithKeyForButtonTwo(kReportIntervalMax)) {}
};

class TapsReportedAtOnce : public StickvaneWithSettings {
 protected:
  TapsReportedAtOnce() : StickvaneWithSettings(WithKeyForButtonTwo(1)) {}
};

TEST_F(TapsAtTheTick, EveryTapReachesTheJoystick) {
  ExpectEveryTapShown();
}

TEST_F(TapsReportedAtOnce, EveryTapReachesTheJoystick) {
  ExpectEveryTapShown();
}

class HeldStickInSession : public StickvaneWithSettings {
 protected:
  HeldStickInSession() : StickvaneWithSettings(HeldWithPauseKey()) {}
  static Settings HeldWithPauseKey() {
    Settings settings = DefaultPreset();
    settings.response.stickMode = StickMode::Hold;
    settings.response.pauseKey = kPauseKey;
    return settings;
  }
  // 20 counts to the right in moves of 4, which no pointer acceleration changes: 20 / 1024 of
  // the screen, roll 16384.5 + 20 / 1024 x 32767 = 17024.48.
  static constexpr std::int32_t kMovedRoll = 17024;
  bool MoveRight() {
    for (int n = 0; n < 5; ++n) {
      if (!test::InjectMouse(MOUSEEVENTF_MOVE, 4, 0)) return false;
    }
    return WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == kMovedRoll; });
  }
  // No report leaves `roll` for a second: twenty ticks.
  testing::AssertionResult Stays(std::int32_t roll) {
    JoystickReport moved{};
    if (WaitForReport([roll](const JoystickReport& r) { return AnalogOf(r, 0) != roll; }, &moved,
                      1000)) {
      return testing::AssertionFailure() << "the stick moved to roll " << AnalogOf(moved, 0);
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(HeldStickInSession, TheRecentringKeyAndThePauseLeaveTheStickWhereTheyShould) {
  ASSERT_TRUE(
      WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == kAxisAtCentre; }, 20000))
      << "the stick does not start in the middle";
  ASSERT_TRUE(MoveRight()) << "the stick does not follow the motion";

  // Held as a person holds it, then tapped in one call.
  ASSERT_TRUE(test::InjectKey(VK_LMENU, false));
  EXPECT_TRUE(
      WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == kAxisAtCentre; }));
  ASSERT_TRUE(test::InjectKey(VK_LMENU, true));
  EXPECT_TRUE(Stays(kAxisAtCentre)) << "after the re-centring key";
  ASSERT_TRUE(MoveRight());
  ASSERT_TRUE(test::InjectKeyTap(VK_LMENU));
  EXPECT_TRUE(WaitForReport([](const JoystickReport& r) {
    return AnalogOf(r, 0) == kAxisAtCentre;
  })) << "a tapped re-centring key";
  EXPECT_TRUE(Stays(kAxisAtCentre)) << "after the tapped re-centring key";

  // Paused, the pointer is the desktop's; the resume puts it back and the stick where it was.
  ASSERT_TRUE(MoveRight());
  ASSERT_TRUE(test::InjectKeyTap(kPauseKey));
  EXPECT_TRUE(WaitForReport([](const JoystickReport& r) {
    return AnalogOf(r, 0) == kAxisAtCentre;
  })) << "the pause does not park the stick";
  ASSERT_TRUE(SetCursorPos(100, 100));
  ASSERT_TRUE(test::InjectKeyTap(kPauseKey));
  EXPECT_TRUE(WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == kMovedRoll; }))
      << "the resume does not bring the stick back";
  EXPECT_TRUE(Stays(kMovedRoll)) << "after the resume";
}

// A remote control or input sharing tool puts the pointer at places: the held stick moves by
// the change from one place to the next. (Windows gives such a program's places to Raw Input
// as places without a device, Wine as the move from the pointer's last place.) A game's
// SetCursorPos is no motion.
TEST_F(HeldStickInSession, AnotherProgramsAbsoluteMovesMoveItByTheirChange) {
  ASSERT_TRUE(
      WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == kAxisAtCentre; }, 20000))
      << "the stick does not start in the middle";
  const auto placeAt = [](int x) {
    return test::InjectMouse(
        MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, test::AbsoluteCoordinate(x, kSessionScreenWidth),
        test::AbsoluteCoordinate(kSessionScreenHeight / 2, kSessionScreenHeight));
  };
  const auto rollNear = [](std::int32_t wanted) {
    return [wanted](const JoystickReport& r) { return std::abs(AnalogOf(r, 0) - wanted) <= 1; };
  };
  ASSERT_TRUE(placeAt(kSessionScreenWidth / 2));  // where the pointer is: no change
  EXPECT_TRUE(Stays(kAxisAtCentre));
  // 20 pixels to the right, then 10 back: 16384.5 + 20 / 1024 x 32767, then + 10 / 1024 x 32767.
  ASSERT_TRUE(placeAt(kSessionScreenWidth / 2 + 20));
  JoystickReport last{};
  EXPECT_TRUE(WaitForReport(rollNear(kMovedRoll), &last)) << "roll " << AnalogOf(last, 0);
  ASSERT_TRUE(placeAt(kSessionScreenWidth / 2 + 10));
  EXPECT_TRUE(WaitForReport(rollNear(16704), &last)) << "roll " << AnalogOf(last, 0);
  // A game centring the pointer where it wants it.
  ASSERT_TRUE(SetCursorPos(kSessionScreenWidth / 4, kSessionScreenHeight / 4));
  EXPECT_TRUE(Stays(16704)) << "after a game's SetCursorPos";
}

}  // namespace
}  // namespace stickvane::e2e
