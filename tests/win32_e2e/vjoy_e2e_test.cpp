// Stickvane.exe feeding vJoy, through a stand-in of vJoy's feeder library that writes down what
// it is asked for: taken only when the driver's control device cannot be opened, only from the
// program's own folder, the first free device with what the report needs, freed at exit.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_input.h"
#include "driver_fixture.h"
#include "e2e_support.h"
#include "program_under_test.h"
#include "stand_in_driver.h"
#include "wait.h"

namespace stickvane::e2e {
namespace {

constexpr char kNoJoystick[] = "Cannot access joystick.\nProgram would not control joystick.";

std::vector<std::string> LogLines(const std::wstring& folder) {
  std::ifstream in(std::filesystem::path(folder + L"vjoy-stand-in.log"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Logged(const std::wstring& folder, const std::string& wanted) {
  for (const std::string& line : LogLines(folder)) {
    if (line == wanted) return true;
  }
  return false;
}

bool LoggedStartingWith(const std::wstring& folder, const std::string& start) {
  for (const std::string& line : LogLines(folder)) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

void WriteDevices(const std::wstring& folder, const char* devices) {
  std::ofstream(std::filesystem::path(folder + L"vjoy-stand-in.txt")) << devices;
}

// An update of the device: X, Y, Z, Rz and the buttons, with Z left out.
bool UpdateSeen(const std::wstring& folder, int device, long x, long y, long rz, long buttons) {
  for (const std::string& line : LogLines(folder)) {
    std::istringstream fields(line);
    std::string word;
    int id = 0;
    long values[5] = {};
    if (!(fields >> word >> id >> values[0] >> values[1] >> values[2] >> values[3] >> values[4]))
      continue;
    if (word == "update" && id == device && values[0] == x && values[1] == y && values[3] == rz &&
        values[4] == buttons) {
      return true;
    }
  }
  return false;
}

class StickvaneWithVJoy : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.CopyIn(L"Stickvane.exe", L"Stickvane.exe"));
    ASSERT_TRUE(folder_.CopyIn(L"Hook.dll", L"Hook.dll"));
  }

  // The stand-in as the file a user puts beside the program.
  bool PutLibraryIn(const ScratchFolder& folder) {
    return CopyFileW((TestFolder() + L"vjoy_stand_in.dll").c_str(),
                     (folder.Path() + L"vJoyInterface.dll").c_str(), FALSE) != 0;
  }

  StandInDriver driver_{TestFolder() + L"vextor_stand_in.sys"};
  ScratchFolder folder_{L"e2e vjoy"};
  ProgramUnderTest program_;
};

TEST_F(StickvaneWithVJoy, WithoutTheDriverTheFirstCompleteFreeDeviceIsFedAndFreedAtExit) {
  ASSERT_TRUE(driver_.Stop()) << driver_.Error();
  ASSERT_TRUE(PutLibraryIn(folder_));
  // Taken by another program; without Rz; with too few buttons; then one that has it all.
  WriteDevices(folder_.Path(), "1 busy xyzr 8\n2 free xyz 8\n3 free xyzr 4\n4 free xyzr 8\n");
  ASSERT_TRUE(program_.Launch(folder_.Path() + L"Stickvane.exe", folder_.Path()))
      << program_.Error();
  ASSERT_NE(WaitForMainWindow(program_), nullptr);
  EXPECT_TRUE(NoFurtherWarning(program_)) << "vJoy was there: no warning";
  EXPECT_TRUE(Logged(folder_.Path(), "acquire 4"));
  for (const char* other : {"acquire 1", "acquire 2", "acquire 3"}) {
    EXPECT_FALSE(Logged(folder_.Path(), other)) << other;
  }

  // Right edge and middle height, the middle button down: roll and yaw 32736, pitch 16384 and
  // button 1 as the tick computes them, on the stand-in's -1000..1000 with 16384 its centre
  // (-1000 + (v - 1) / 32766 * 2000, rounded: 998 and 0).
  DesktopInput input;
  ASSERT_TRUE(input.MoveTo(ScreenWidth() - 1, ScreenHeight() / 2));
  ASSERT_TRUE(input.PressMiddle());
  EXPECT_TRUE(
      WaitUntil([&] { return UpdateSeen(folder_.Path(), 4, 998, 0, 998, 1); }, kEventTimeoutMs))
      << "last lines: "
      << (LogLines(folder_.Path()).empty() ? "" : LogLines(folder_.Path()).back());
  ASSERT_TRUE(input.ReleaseMiddle());
  EXPECT_TRUE(ExitByExitButton(program_));
  EXPECT_TRUE(Logged(folder_.Path(), "relinquish 4")) << "the device was not given back";
}

TEST_F(StickvaneWithVJoy, ARefusedUpdateWarnsOnceAndEndsTheSending) {
  ASSERT_TRUE(driver_.Stop()) << driver_.Error();
  ASSERT_TRUE(PutLibraryIn(folder_));
  WriteDevices(folder_.Path(), "1 free xyzr 8 refusing\n");
  ASSERT_TRUE(program_.Launch(folder_.Path() + L"Stickvane.exe", folder_.Path()))
      << program_.Error();
  ASSERT_TRUE(AnswerOnlyWarning(program_,
                                "Joystick error.\nPlease install joystick and restart "
                                "Qorvix.\nMeanwhile Qorvix continues without joystick."));
  ASSERT_NE(WaitForMainWindow(program_), nullptr);
  EXPECT_TRUE(NoFurtherWarning(program_));
  const auto refusals = [&] {
    int count = 0;
    for (const std::string& line : LogLines(folder_.Path())) count += line == "refused 1";
    return count;
  };
  EXPECT_EQ(refusals(), 1) << "reports were sent after the refused one";
  EXPECT_TRUE(ExitByExitButton(program_));
}

TEST_F(StickvaneWithVJoy, TheDriversControlDeviceComesFirst) {
  ASSERT_TRUE(driver_.Start()) << driver_.Error();
  ASSERT_TRUE(PutLibraryIn(folder_));
  ASSERT_TRUE(program_.Launch(folder_.Path() + L"Stickvane.exe", folder_.Path()))
      << program_.Error();
  ASSERT_NE(WaitForMainWindow(program_), nullptr);
  EXPECT_TRUE(NoFurtherWarning(program_));
  EXPECT_FALSE(LoggedStartingWith(folder_.Path(), "acquire"));
  EXPECT_FALSE(LoggedStartingWith(folder_.Path(), "update"));
  EXPECT_TRUE(ExitByExitButton(program_));
}

TEST_F(StickvaneWithVJoy, ALibraryInTheCurrentFolderIsNotLoaded) {
  ASSERT_TRUE(driver_.Stop()) << driver_.Error();
  ScratchFolder current(L"e2e vjoy current");
  ASSERT_TRUE(PutLibraryIn(current));
  ASSERT_TRUE(program_.Launch(folder_.Path() + L"Stickvane.exe", current.Path()))
      << program_.Error();
  // Neither the driver nor a vJoy of the program's: the described warning, and nothing else.
  ASSERT_TRUE(AnswerOnlyWarning(program_, kNoJoystick));
  ASSERT_NE(WaitForMainWindow(program_), nullptr);
  EXPECT_TRUE(LogLines(current.Path()).empty()) << "the library in the current folder was loaded";
  EXPECT_TRUE(ExitByExitButton(program_));
}

}  // namespace
}  // namespace stickvane::e2e
