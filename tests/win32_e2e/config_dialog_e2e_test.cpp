// Saving and loading the configuration through the system's own file dialogs, answered as a
// user answers them.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "file_dialog.h"

namespace stickvane::e2e {
namespace {

std::string ReadFile(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file whose every line ends with CR LF; empty if one does not.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return {};
    const std::string line = text.substr(start, end - start);
    if (line.find('\n') != std::string::npos) return {};
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// What row 1 of the first mapping page shows.
struct Snapshot {
  int condition;
  int action;
  std::string percent;
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& row, std::ostream* out) {
  *out << "condition " << row.condition << ", action " << row.action << ", percent \""
       << row.percent << "\"";
}

class ConfigDialogs : public StickvaneWindow {
 protected:
  void SetUp() override {
    StickvaneWindow::SetUp();
    if (HasFatalFailure()) return;
    // A click on the window gives it the keyboard, for the Alt letters.
    ASSERT_TRUE(window_.ClickTab(input_, 0));
    row1_ = window_.Row(kMappingGroups[0], 1);
    ASSERT_NE(row1_.percent, nullptr);
  }

  // Alt with the button's letter, then the dialog it opens.
  HWND OpenDialog(WORD letter) {
    if (!PressAltWith(input_, letter)) return nullptr;
    return WaitForFileDialog(window_.Handle());
  }

  // Types a number over the percent of row 1.
  bool TypePercent(std::vector<WORD> digits) {
    std::vector<WORD> keys{VK_HOME, VK_DELETE, VK_DELETE, VK_DELETE};
    keys.insert(keys.end(), digits.begin(), digits.end());
    return ClickCentre(input_, row1_.percent) && TypeKeys(input_, keys);
  }

  Snapshot Row1() const {
    return {ComboSelection(row1_.condition), ComboSelection(row1_.action),
            ControlText(row1_.percent)};
  }

  ScratchFolder folder_{L"window e2e config"};
  MappingRow row1_;
};

TEST_F(ConfigDialogs, SaveWritesTheControlsAndLoadBringsThemBack) {
  ASSERT_TRUE(TypePercent({'7', '5'}));
  ASSERT_TRUE(WaitUntil([&] { return ControlText(row1_.percent) == "75"; }, kEventTimeoutMs));
  const Snapshot saved = Row1();

  // A name outside the ANSI code page, as a user folder in Cyrillic or Japanese has.
  const std::wstring file = folder_.Path() + L"\u043f\u0438\u043b\u043e\u0442 \u98db\u884c.qvx";
  HWND dialog = OpenDialog('S');
  ASSERT_NE(dialog, nullptr) << "no save dialog";
  ASSERT_TRUE(ChooseFile(dialog, file));
  ASSERT_TRUE(WaitUntilClosed(dialog));
  ASSERT_TRUE(WaitUntil([&] { return CrLfLines(ReadFile(file)).size() == 121; }, kEventTimeoutMs))
      << "the file holds \"" << ReadFile(file) << "\"";
  const std::vector<std::string> lines = CrLfLines(ReadFile(file));
  struct Line {
    int number;
    const char* value;
  };
  // Row 1's condition and action, the typed percent, the wheel steps, the middle button on
  // joystick button 1, left Alt centring X, right Shift in the second disable chord.
  const Line expected[] = {{1, "1"},   {9, "7"},  {17, "75"},   {19, "25"},
                           {73, "10"}, {74, "4"}, {106, "164"}, {121, "161"}};
  for (const Line& line : expected) {
    EXPECT_EQ(lines[line.number - 1], line.value) << "line " << line.number;
  }

  ASSERT_TRUE(PressAltWith(input_, 'Z'));
  ASSERT_TRUE(WaitUntil([&] { return ComboSelection(row1_.condition) == 0; }, kEventTimeoutMs));
  dialog = OpenDialog('L');
  ASSERT_NE(dialog, nullptr) << "no open dialog";
  ASSERT_TRUE(ChooseFile(dialog, file));
  ASSERT_TRUE(WaitUntilClosed(dialog));
  EXPECT_TRUE(WaitUntil([&] { return Row1() == saved; }, kEventTimeoutMs));
  EXPECT_EQ(ControlText(window_.DefineButton("Joystick Button 1 is emulated by any of...", 5)),
            "(Button3)");
  EXPECT_TRUE(NoFurtherWarning(program_));
}

TEST_F(ConfigDialogs, ABadFileOrACancelChangesNothing) {
  const std::wstring bad = folder_.Path() + L"broken.qvx";
  std::ofstream(bad.c_str(), std::ios::binary) << "5\r\n6\r\nthree\r\n";
  const Snapshot before = Row1();

  HWND dialog = OpenDialog('L');
  ASSERT_NE(dialog, nullptr) << "no open dialog";
  ASSERT_TRUE(ChooseFile(dialog, bad));
  ASSERT_TRUE(
      WaitUntil([&] { return !program_.MessageBoxes(kWarningCaption).empty(); }, kEventTimeoutMs))
      << "no warning";
  const auto boxes = program_.MessageBoxes(kWarningCaption);
  ASSERT_EQ(boxes.size(), 1u);
  const std::string text = MessageBoxText(boxes.front());
  EXPECT_EQ(text.rfind("Failed to load config.", 0), 0u) << text;
  ASSERT_TRUE(PressOk(boxes.front()));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(boxes.front()) || !IsWindowVisible(boxes.front()); },
                        kEventTimeoutMs));
  EXPECT_TRUE(NoFurtherWarning(program_));
  EXPECT_EQ(Row1(), before);

  dialog = OpenDialog('L');
  ASSERT_NE(dialog, nullptr) << "no open dialog";
  ASSERT_TRUE(CancelDialog(dialog));
  ASSERT_TRUE(WaitUntilClosed(dialog));
  EXPECT_TRUE(NoFurtherWarning(program_));
  EXPECT_EQ(Row1(), before);
}

}  // namespace
}  // namespace stickvane::e2e
