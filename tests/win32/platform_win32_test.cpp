// The Windows platform's failures as a developer sees them: one line each on the debugger
// output, with the system's own words for what went wrong.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/library.h"
#include "platform/win32/system_error.h"
#include "platform/win32/vjoy_joystick.h"

namespace stickvane::platform {
namespace {

// DBG_PRINTEXCEPTION_C: OutputDebugStringA hands its text to a debugger by raising it, and
// catches it itself when none is attached; a vectored handler sees it before that.
constexpr DWORD kDebugPrintException = 0x40010006;

// The lines written on the debugger output while one of these lives.
class DebugOutput {
 public:
  DebugOutput() : handler_(AddVectoredExceptionHandler(1, &Catch)) { gLines = &lines_; }
  ~DebugOutput() {
    RemoveVectoredExceptionHandler(handler_);
    gLines = nullptr;
  }
  DebugOutput(const DebugOutput&) = delete;
  DebugOutput& operator=(const DebugOutput&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  static LONG CALLBACK Catch(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    if (record.ExceptionCode == kDebugPrintException && record.NumberParameters >= 2 && gLines)
      gLines->emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_SEARCH;
  }

  static inline std::vector<std::string>* gLines = nullptr;
  std::vector<std::string> lines_;
  void* handler_;
};

TEST(SystemFailureTest, AMissingLibraryIsReportedWithTheSystemsReason) {
  DebugOutput output;
  EXPECT_EQ(Library::LoadFromProgramFolder("no-such-library.dll"), nullptr);
  ASSERT_EQ(output.Lines().size(), 1u);
  EXPECT_EQ(output.Lines()[0],
            "stickvane: cannot load no-such-library.dll from the program's folder: " +
                SystemErrorText(ERROR_MOD_NOT_FOUND) + "\n");
}

TEST(SystemFailureTest, TheSystemsWordsMakeOneLineWithTheNumber) {
  const std::string known = SystemErrorText(ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(known.ends_with(". (error 2)")) << known;
  EXPECT_GT(known.size(), std::string(". (error 2)").size()) << known;
  EXPECT_EQ(known.find_first_of("\r\n"), std::string::npos) << known;
  // A code the system has no words for still says which it was.
  EXPECT_EQ(SystemErrorText(0x2000ABCD), "error 536914893");
}

// A report's axis value on a vJoy device's range: the ends on the ends, the centre on the centre,
// whatever the range.
TEST(VJoyAxisTest, TheReportsRangeLandsOnTheDevicesRange) {
  const struct {
    std::int32_t value;
    LONG minimum, maximum, expected;
  } cases[] = {
      {1, 0, 32767, 0},      {32767, 0, 32767, 32767}, {16384, 0, 32767, 16384},
      {1, 1, 32768, 1},      {32767, 1, 32768, 32768}, {16384, 1, 32768, 16385},
      {16384, -100, 100, 0}, {1, -100, 100, -100},     {32767, -100, 100, 100},
      {0, 0, 32767, 0},      {40000, 0, 32767, 32767}, {8192, 0, 1000, 250},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VJoyAxisValue(c.value, c.minimum, c.maximum), c.expected)
        << c.value << " on " << c.minimum << ".." << c.maximum;
  }
}

// vJoy's library where its installer recorded the installation: its uninstall entry's
// InstallLocation, x64 under it.
TEST(VJoyAxisTest, TheInstalledLibraryIsFoundThroughTheUninstallEntry) {
  constexpr wchar_t kEntry[] =
      L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\stickvane-test-vjoy_is1";
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kEntry, 0, nullptr, 0, KEY_WRITE | KEY_WOW64_64KEY,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const auto set = [key](const wchar_t* name, const std::wstring& value) {
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  };
  set(L"DisplayName", L"vJoy Device Driver");
  set(L"InstallLocation", L"C:\\Program Files\\vJoy");
  RegCloseKey(key);
  const std::wstring found = InstalledVJoyLibrary();
  RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kEntry, KEY_WOW64_64KEY, 0);
  EXPECT_EQ(found, L"C:\\Program Files\\vJoy\\x64\\vJoyInterface.dll");
  EXPECT_NE(InstalledVJoyLibrary(), found) << "the entry is gone";
}

}  // namespace
}  // namespace stickvane::platform
