// A game that takes the pointer: it confines it (ClipCursor) where it put it (SetCursorPos), so
// the pointer's position never changes. In the held stick mode the mouse's own motion, through
// Raw Input, still moves the stick.
#include <filesystem>
#include <fstream>

#include "config/config_file.h"
#include "config/presets.h"
#include "driver_fixture.h"
#include "send_input.h"

namespace stickvane::e2e {
namespace {

class StickvaneHoldingTheStick : public StickvaneWithDriver {
 protected:
  StickvaneHoldingTheStick() {
    Settings settings = DefaultPreset();
    settings.response.stickMode = StickMode::Hold;
    std::ofstream(std::filesystem::path(config_), std::ios::binary) << FormatConfig(settings);
  }
  // The pointer is let go before the program is ended by its exit button, also after a failure.
  void TearDown() override {
    EXPECT_TRUE(FreePointer()) << "the pointer is still held";
    StickvaneWithDriver::TearDown();
  }
  ~StickvaneHoldingTheStick() override {
    ClipCursor(nullptr);
    DeleteFileW(config_.c_str());
  }
  std::wstring Arguments() const override { return L"--config \"" + config_ + L"\""; }

  // Named outside the ANSI code page: the command line is read wide.
  const std::wstring config_ = OwnTestFile(L"hold \u043f\u0438\u043b\u043e\u0442 \u98db\u884c.qvx");
};

TEST_F(StickvaneHoldingTheStick, TheMouseMovesTheStickWhileAGameHoldsThePointer) {
  const POINT middle{kSessionScreenWidth / 2, kSessionScreenHeight / 2};
  ASSERT_TRUE(SetCursorPos(middle.x, middle.y));
  const RECT held{middle.x, middle.y, middle.x + 1, middle.y + 1};
  ASSERT_TRUE(ClipCursor(&held));
  JoystickReport first{};
  ASSERT_TRUE(WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == kAxisAtCentre; },
                            &first))
      << "the stick does not start in the middle: roll " << AnalogOf(first, 0);

  // Moves of 4 counts, which no pointer acceleration changes: 20 counts to the right, 20 / 1024
  // of the screen: 16384.5 + 20 / 1024 x 32767 = 17024.48.
  for (int n = 0; n < 5; ++n) ASSERT_TRUE(test::InjectMouse(MOUSEEVENTF_MOVE, 4, 0));
  JoystickReport last{};
  EXPECT_TRUE(WaitForReport([](const JoystickReport& r) { return AnalogOf(r, 0) == 17024; }, &last))
      << "roll " << AnalogOf(last, 0);
  POINT pointer{};
  ASSERT_TRUE(GetCursorPos(&pointer));
  EXPECT_EQ(pointer.x, middle.x) << "the game let the pointer go";
}

}  // namespace
}  // namespace stickvane::e2e
