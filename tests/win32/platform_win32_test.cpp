// The Windows platform's failures as a developer sees them: one line each on the debugger
// output, with the system's own words for what went wrong.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/library.h"
#include "platform/win32/system_error.h"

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

}  // namespace
}  // namespace stickvane::platform
