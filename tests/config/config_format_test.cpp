#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "config/presets.h"

namespace stickvane {
namespace {

ConfigLoadResult Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseConfig(in);
}

// 121 lines holding a value that fits every line, with one line replaced.
std::string FileWith(int line, const std::string& value, const std::string& lineEnd = "\r\n") {
  std::string text;
  for (int n = 1; n <= kSettingValueCount; ++n) text += (n == line ? value : "1") + lineEnd;
  return text;
}

// A configuration that uses the whole range of every kind of value, in mixed positions.
Settings VariedSettings() {
  Settings settings;
  int n = 0;
  for (auto& page : settings.rows) {
    for (MappingRow& row : page) {
      row.condition = n % kConditionItemCount - 1;
      row.action = (n * 7) % kActionItemCount - 1;
      row.percent = 1 + (n * 17) % 400;
      ++n;
    }
  }
  settings.Row(MappingPage::Wheel, 7).percent = 400;
  settings.wheelSteps = 399;
  for (int cell = 0; cell < kBindingCellCount; ++cell) settings.keyCodes[cell] = (cell * 53) % 256;
  return settings;
}

TEST(ConfigFormatTest, ZeroPresetIsWrittenLineByLine) {
  std::vector<std::string> expected(kSettingValueCount, "0");
  for (int first : {17, 41, 65}) {
    for (int line = first; line < first + 8; ++line) expected[line - 1] = "100";
  }
  expected[73 - 1] = "10";
  std::string text;
  for (const std::string& value : expected) text += value + "\r\n";
  EXPECT_EQ(FormatConfig(ZeroPreset()), text);
}

TEST(ConfigFormatTest, SettingsTakeTheirLinesInFileOrder) {
  // Distinct values everywhere show that the order is one-to-one.
  std::array<std::int32_t, kSettingValueCount> values{};
  for (int i = 0; i < kSettingValueCount; ++i) values[i] = 1000 + i;
  const Settings settings = FromValues(values);
  EXPECT_EQ(ToValues(settings), values);

  struct Place {
    std::int32_t value;
    int line;
  };
  const std::vector<Place> places = {
      {settings.Row(MappingPage::Left, 0).condition, 1},
      {settings.Row(MappingPage::Left, 7).condition, 8},
      {settings.Row(MappingPage::Left, 0).action, 9},
      {settings.Row(MappingPage::Left, 7).action, 16},
      {settings.Row(MappingPage::Left, 0).percent, 17},
      {settings.Row(MappingPage::Forw, 2).condition, 27},
      {settings.Row(MappingPage::Forw, 2).action, 35},
      {settings.Row(MappingPage::Forw, 2).percent, 43},
      {settings.Row(MappingPage::Wheel, 0).condition, 49},
      {settings.Row(MappingPage::Wheel, 7).percent, 72},
      {settings.wheelSteps, 73},
      {settings.keyCodes[0], 74},
      {settings.keyCodes[31], 105},
      {settings.keyCodes[32], 106},
      {settings.keyCodes[44], 118},
      {settings.keyCodes[47], 121},
  };
  for (const Place& place : places) EXPECT_EQ(place.value, 1000 + place.line - 1) << place.line;
}

TEST(ConfigFormatTest, WrittenFileReadsBackAsTheSameSettings) {
  for (const Settings& settings : {VariedSettings(), DefaultPreset(), ZeroPreset()}) {
    const ConfigLoadResult result = Parse(FormatConfig(settings));
    ASSERT_TRUE(result.settings.has_value()) << LoadFailureMessage(result.error);
    EXPECT_EQ(*result.settings, settings);
  }
}

TEST(ConfigFormatTest, AnyWhiteSpaceSeparatesValues) {
  const Settings settings = VariedSettings();
  const std::string written = FormatConfig(settings);
  std::string lfOnly, oneLine, mixed;
  int n = 0;
  for (std::int32_t value : ToValues(settings)) {
    lfOnly += std::to_string(value) + "\n";
    oneLine += std::to_string(value) + " ";
    mixed += (n % 3 == 0 ? "\t " : n % 3 == 1 ? "\r\n\r\n" : "  ") + std::to_string(value);
    ++n;
  }
  const std::vector<std::string> texts = {
      lfOnly,
      oneLine,
      mixed,
      "  \n" + written,
      written + "7\r\nnot even a number\r\n",  // what follows the 121st value is never read
      written.substr(0, written.size() - 2),   // no line end after the last value
  };
  for (const std::string& text : texts) {
    const ConfigLoadResult result = Parse(text);
    ASSERT_TRUE(result.settings.has_value()) << LoadFailureMessage(result.error);
    EXPECT_EQ(*result.settings, settings);
  }
}

TEST(ConfigFormatTest, AcceptsTheEdgesOfEveryRangeAndLimitsSpinnerValues) {
  std::string text;
  std::array<std::int32_t, kSettingValueCount> values{};
  for (int i = 0; i < kSettingValueCount; ++i) values[i] = 1;
  values[0] = -1;  // condition without a selection
  values[1] = 25;  // last condition
  values[8] = -1;  // action without a selection
  values[9] = 8;   // last action
  values[16] = 0;  // percents below and above the spinner's range
  values[17] = 401;
  values[18] = -2147483647 - 1;
  values[19] = 2147483647;
  values[20] = 400;
  values[72] = 0;  // wheel steps
  values[73] = 0;  // key codes at both ends
  values[120] = 255;
  for (std::int32_t value : values) text += std::to_string(value) + "\r\n";

  const ConfigLoadResult result = Parse(text);
  ASSERT_TRUE(result.settings.has_value()) << LoadFailureMessage(result.error);
  auto expected = values;
  expected[16] = 1;
  expected[17] = 400;
  expected[18] = 1;
  expected[19] = 400;
  expected[72] = 1;
  EXPECT_EQ(ToValues(*result.settings), expected);

  values[72] = 100000;
  text.clear();
  for (std::int32_t value : values) text += std::to_string(value) + "\n";
  EXPECT_EQ(Parse(text).settings->wheelSteps, 400);
  EXPECT_EQ(Parse(FileWith(1, "+5")).settings->Row(MappingPage::Left, 0).condition, 5);
}

struct BadFile {
  std::string what;
  std::string text;
  int line;
  std::string reason;
};

TEST(ConfigFormatTest, BadFileIsRefusedWithTheLineAtFault) {
  std::string shortFile;
  for (int n = 1; n < kSettingValueCount; ++n) shortFile += "0\r\n";
  const std::vector<BadFile> cases = {
      {"empty", "", 1, "the file ends after 0 of 121 values."},
      {"blank only", " \r\n\t\r\n", 3, "the file ends after 0 of 121 values."},
      {"120 values", shortFile, 121, "the file ends after 120 of 121 values."},
      {"120 values, no last line end", shortFile.substr(0, shortFile.size() - 2), 120,
       "the file ends after 120 of 121 values."},
      {"letters", FileWith(10, "abc"), 10, "\"abc\" is not a whole number."},
      {"digits then letters", FileWith(12, "12abc"), 12, "\"12abc\" is not a whole number."},
      {"sign alone", FileWith(2, "-"), 2, "\"-\" is not a whole number."},
      {"two signs", FileWith(2, "--1"), 2, "\"--1\" is not a whole number."},
      {"inner sign", FileWith(2, "1-2"), 2, "\"1-2\" is not a whole number."},
      {"hexadecimal", FileWith(80, "0x10"), 80, "\"0x10\" is not a whole number."},
      {"fraction", FileWith(17, "1.5"), 17, "\"1.5\" is not a whole number."},
      {"long junk", FileWith(5, std::string(1000, 'x')), 5,
       "\"" + std::string(24, 'x') + "...\" is too long to be a value."},
      {"long run of zeros", FileWith(5, std::string(33, '0')), 5,
       "\"" + std::string(24, '0') + "...\" is too long to be a value."},
      {"bytes that are not printable", FileWith(7, std::string("1\0\x01\xff\\z", 6)), 7,
       "\"1\\x00\\x01\\xff\\x5cz\" is not a whole number."},
      {"a byte-order mark not at the start",
       FileWith(2,
                "\xEF\xBB\xBF"
                "1"),
       2, "\"\\xef\\xbb\\xbf1\" is not a whole number."},
      {"blanks beyond a mebibyte", std::string(1 << 20, ' ') + FileWith(0, ""), 1,
       "the 121 values do not lie within the file's first MiB."},
      {"above 32 bits", FileWith(20, "2147483648"), 20, "\"2147483648\" does not fit in 32 bits."},
      {"below 32 bits", FileWith(20, "-2147483649"), 20,
       "\"-2147483649\" does not fit in 32 bits."},
      {"far beyond 64 bits", FileWith(73, "123456789012345678901234"), 73,
       "\"123456789012345678901234\" does not fit in 32 bits."},
      {"condition too high", FileWith(1, "26"), 1, "condition index 26 is outside -1..25."},
      {"condition too low", FileWith(56, "-2"), 56, "condition index -2 is outside -1..25."},
      {"action too high", FileWith(9, "9"), 9, "action index 9 is outside -1..8."},
      {"action too low", FileWith(64, "-2"), 64, "action index -2 is outside -1..8."},
      {"key code too high", FileWith(74, "256"), 74, "key code 256 is outside 0..255."},
      {"key code negative", FileWith(121, "-1"), 121, "key code -1 is outside 0..255."},
      {"LF lines", FileWith(30, "z", "\n"), 30, "\"z\" is not a whole number."},
      {"empty lines count", "\n\n" + FileWith(1, "q"), 3, "\"q\" is not a whole number."},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    const ConfigLoadResult result = Parse(c.text);
    EXPECT_FALSE(result.settings.has_value());
    EXPECT_EQ(result.error.line, c.line);
    EXPECT_EQ(result.error.reason, c.reason);
  }
}

// Input that never ends, as a device or a FIFO can give: the reader stops at its limits.
class EndlessBuffer : public std::streambuf {
 public:
  explicit EndlessBuffer(char fill) { std::fill(std::begin(chunk_), std::end(chunk_), fill); }

 protected:
  int_type underflow() override {
    setg(chunk_, chunk_, chunk_ + sizeof chunk_);
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  char chunk_[4096];
};

TEST(ConfigFormatTest, EndlessInputIsAFaultOfItsLine) {
  struct Endless {
    char fill;
    const char* reason;
  };
  for (const Endless c :
       {Endless{'\0',
                "\"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
                "\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
                "\\x00\\x00\\x00...\" is too long to be a value."},
        Endless{'7', "\"777777777777777777777777...\" is too long to be a value."},
        Endless{' ', "the 121 values do not lie within the file's first MiB."}}) {
    SCOPED_TRACE(static_cast<int>(c.fill));
    EndlessBuffer buffer(c.fill);
    std::istream in(&buffer);
    const ConfigLoadResult result = ParseConfig(in);
    EXPECT_FALSE(result.settings.has_value());
    EXPECT_EQ(result.error.line, 1);
    EXPECT_EQ(result.error.reason, c.reason);
  }
}

TEST(ConfigFormatTest, AUtf8ByteOrderMarkIsSkipped) {
  const std::string text = FormatConfig(VariedSettings());
  const ConfigLoadResult result = Parse("\xEF\xBB\xBF" + text);
  ASSERT_TRUE(result.settings.has_value()) << LoadFailureMessage(result.error);
  EXPECT_EQ(*result.settings, VariedSettings());
  // Half a mark is no mark: the first value is bad.
  EXPECT_EQ(Parse("\xEF\xBB" + text).error.line, 1);
}

TEST(ConfigFormatTest, FailureMessageNamesTheLineAndKeepsTheConfiguration) {
  EXPECT_EQ(LoadFailureMessage(Parse(FileWith(10, "abc")).error),
            "Failed to load config.\nLine 10: \"abc\" is not a whole number.\n"
            "The current configuration is kept.");
  EXPECT_EQ(LoadFailureMessage({0, "The file cannot be opened for reading."}),
            "Failed to load config.\nThe file cannot be opened for reading.\n"
            "The current configuration is kept.");
}

}  // namespace
}  // namespace stickvane
