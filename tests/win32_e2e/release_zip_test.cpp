// The release zip as a user meets it: unpacked (by release_zip.sh) into a folder whose name has
// a blank and a letter outside the ANSI code page, the program started from there finds the
// Hook.dll beside it, warns once that the joystick driver is missing, and runs.
#include <windows.h>

#include <psapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "program_under_test.h"
#include "stand_in_driver.h"

namespace stickvane::e2e {
namespace {

// Where release_zip.sh unpacked it, beside this test program.
std::wstring UnpackedFolder() {
  return TestFolder() + L"Stickvane release \u03A9\\" +
         L"Stickvane-" STICKVANE_VERSION_W L"-win64\\";
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(towlower(c));
  return text;
}

// The full paths of the modules a process has loaded.
std::vector<std::wstring> LoadedModules(DWORD processId) {
  std::vector<std::wstring> paths;
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (process == nullptr) return paths;
  HMODULE modules[512];
  DWORD needed = 0;
  if (EnumProcessModules(process, modules, sizeof modules, &needed)) {
    for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 512; ++i) {
      wchar_t path[MAX_PATH * 2] = {};
      if (GetModuleFileNameExW(process, modules[i], path, MAX_PATH * 2)) paths.emplace_back(path);
    }
  }
  CloseHandle(process);
  return paths;
}

TEST(ReleaseZip, HoldsTheProgramTheHookLibraryAReadmeAndTheLicence) {
  for (const wchar_t* file : {L"Stickvane.exe", L"Hook.dll", L"README.txt", L"LICENSE"}) {
    const std::wstring path = UnpackedFolder() + file;
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES)
        << "missing: " << std::string(path.begin(), path.end());
  }
}

TEST(ReleaseZip, TheUnpackedProgramStartsAndFindsItsHookLibrary) {
  StandInDriver driver(TestFolder() + L"vextor_stand_in.sys");
  ASSERT_TRUE(driver.Stop()) << driver.Error();

  // Started from another folder, so only its own folder can give it the library.
  ProgramUnderTest program;
  ASSERT_TRUE(program.Launch(UnpackedFolder() + L"Stickvane.exe", UnpackedFolder() + L"..\\"))
      << program.Error();
  ASSERT_TRUE(
      AnswerOnlyWarning(program, "Cannot access joystick.\nProgram would not control joystick."));
  const HWND window = WaitForMainWindow(program);
  ASSERT_NE(window, nullptr);

  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const std::wstring expected = Lower(UnpackedFolder() + L"Hook.dll");
  bool found = false;
  for (const std::wstring& path : LoadedModules(processId)) found |= Lower(path) == expected;
  EXPECT_TRUE(found) << "Hook.dll was not loaded from the unpacked folder";
  EXPECT_TRUE(ExitByExitButton(program));
}

}  // namespace
}  // namespace stickvane::e2e
