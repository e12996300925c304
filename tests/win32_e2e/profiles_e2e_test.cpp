// Per-game profiles: a game whose profile is in the profiles folder starts, and the program
// takes its settings until it ends.
#include <filesystem>
#include <fstream>

#include "config/config_file.h"
#include "config/presets.h"
#include "driver_fixture.h"
#include "main_window.h"

namespace stickvane::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kGame = L"StandInSim.exe";

// The program's application data folder, named as the folders of a user whose name is outside
// the ANSI code page are.
fs::path AppData() {
  return fs::path(OwnTestFile(L"appdata \u043f\u0438\u043b\u043e\u0442"));
}

fs::path ProfilesFolder() {
  return AppData() / L"Stickvane" / L"profiles";
}

class StickvaneWithAProfile : public StickvaneWithDriver {
 protected:
  // Written before the program starts: no mapping row moves the stick.
  StickvaneWithAProfile() {
    // Inherited by the program, which the fixture starts later.
    SetEnvironmentVariableW(L"APPDATA", AppData().c_str());
    fs::create_directories(ProfilesFolder());
    std::ofstream(profile_, std::ios::binary) << FormatConfig(ZeroPreset());
  }
  ~StickvaneWithAProfile() override {
    EndGame();
    std::error_code error;
    fs::remove_all(AppData(), error);
  }

  bool StartGame() {
    std::wstring line = L"\"" + TestFolder() + kGame + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &startup, &game_) != FALSE;
  }
  void EndGame() {
    if (game_.hProcess == nullptr) return;
    TerminateProcess(game_.hProcess, 0);
    WaitForSingleObject(game_.hProcess, INFINITE);
    CloseHandle(game_.hProcess);
    CloseHandle(game_.hThread);
    game_ = {};
  }
  bool CaptionIs(const char* caption) {
    char text[128] = {};
    return WaitUntil(
        [&] {
          GetWindowTextA(window_.Handle(), text, sizeof text);
          return std::string_view(text) == caption;
        },
        kEventTimeoutMs);
  }

  const fs::path profile_ = ProfilesFolder() / L"standinsim.EXE.qvx";
  PROCESS_INFORMATION game_{};
};

TEST_F(StickvaneWithAProfile, AGameStartingBringsItsProfileAndItsEndTheSettingsBefore) {
  // The default preset's stick follows the pointer: at the top of the screen, pitch is lowest.
  // The X server is told too, or the game's start would bring back its place for the pointer.
  ASSERT_TRUE(MovePointer(input_, 512, 0));
  const auto pitchAt = [](std::int32_t pitch) {
    return [pitch](const JoystickReport& r) { return AnalogOf(r, 1) == pitch; };
  };
  JoystickReport last{};
  ASSERT_TRUE(WaitForReport(pitchAt(1), &last)) << "pitch " << AnalogOf(last, 1);

  ASSERT_TRUE(StartGame());
  EXPECT_TRUE(WaitForReport(pitchAt(kAxisAtCentre), &last)) << "pitch " << AnalogOf(last, 1);
  EXPECT_TRUE(CaptionIs("Stickvane - standinsim.EXE"));

  EndGame();
  EXPECT_TRUE(WaitForReport(pitchAt(1), &last)) << "pitch " << AnalogOf(last, 1);
  EXPECT_TRUE(CaptionIs("Stickvane"));
}

}  // namespace
}  // namespace stickvane::e2e
