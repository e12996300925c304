// The [response] block after the 121 values.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "config/config_file.h"
#include "config/presets.h"
#include "config/response_setting_table.h"
#include "config/response_settings.h"

namespace stickvane {
namespace {

ConfigLoadResult Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseConfig(in);
}

ResponseSettings Varied() {
  ResponseSettings response;
  response.axes[0] = {10, 15};
  response.axes[1] = {0, 30};
  response.axes[2] = {50, 10};
  response.throttleDeadzone = 5;
  response.pauseKey = 19;
  return response;
}

// The stick's settings and the minimums, away from their neutral values.
ResponseSettings Stick() {
  ResponseSettings response;
  response.stickMode = StickMode::Spring;
  response.stickReturn = 1200;
  response.stickGain = 250;
  response.stickSmoothing = 40;
  response.axes[1].minimum = 10;
  response.reportInterval = 4;
  return response;
}

const std::string kClassicLines = FormatConfig(DefaultPreset());

TEST(ResponseBlockTest, WrittenOnlyWhenSomethingIsNotNeutral) {
  Settings settings = DefaultPreset();
  EXPECT_EQ(FormatConfig(settings).find('['), std::string::npos);

  settings.response = Varied();
  EXPECT_EQ(FormatConfig(settings), kClassicLines +
                                        "[response]\r\n"
                                        "roll.deadzone=10\r\nroll.curve=1.5\r\n"
                                        "pitch.deadzone=0\r\npitch.curve=3.0\r\n"
                                        "yaw.deadzone=50\r\nyaw.curve=1.0\r\n"
                                        "throttle.deadzone=5\r\npause.key=19\r\n");

  // The later values are written only where they are not neutral.
  settings.response.stickMode = StickMode::Hold;
  settings.response.axes[2].minimum = 20;
  EXPECT_EQ(FormatConfig(settings), kClassicLines +
                                        "[response]\r\n"
                                        "roll.deadzone=10\r\nroll.curve=1.5\r\n"
                                        "pitch.deadzone=0\r\npitch.curve=3.0\r\n"
                                        "yaw.deadzone=50\r\nyaw.curve=1.0\r\n"
                                        "throttle.deadzone=5\r\npause.key=19\r\n"
                                        "stick.mode=hold\r\nyaw.minimum=20\r\n");
  settings.response = Stick();
  EXPECT_EQ(FormatConfig(settings), kClassicLines +
                                        "[response]\r\n"
                                        "roll.deadzone=0\r\nroll.curve=1.0\r\n"
                                        "pitch.deadzone=0\r\npitch.curve=1.0\r\n"
                                        "yaw.deadzone=0\r\nyaw.curve=1.0\r\n"
                                        "throttle.deadzone=0\r\npause.key=0\r\n"
                                        "stick.mode=spring\r\nstick.return=1200\r\n"
                                        "stick.gain=250\r\nstick.smoothing=40\r\n"
                                        "pitch.minimum=10\r\nreport.interval=4\r\n");
}

TEST(ResponseBlockTest, RoundTripsAndLeavesTheClassicValuesAlone) {
  for (const ResponseSettings& response : {ResponseSettings{}, Varied(), Stick()}) {
    Settings settings = DefaultPreset();
    settings.response = response;
    const std::string text = FormatConfig(settings);
    const auto loaded = Parse(text);
    ASSERT_TRUE(loaded.settings) << loaded.error.reason;
    EXPECT_EQ(*loaded.settings, settings);

    // A reader that stops after line 121 gets the same values either way.
    std::string classic = text.substr(0, kClassicLines.size());
    EXPECT_EQ(classic, kClassicLines);
    EXPECT_EQ(ToValues(*Parse(classic).settings), ToValues(settings));
  }
}

TEST(ResponseBlockTest, ReadsHandWrittenBlocks) {
  struct Case {
    std::string block;
    ResponseSettings expected;
  };
  ResponseSettings some;
  some.axes[1].curve = 20;
  some.pauseKey = 255;
  const Case cases[] = {
      // Anything after the values that is no block header is ignored, as it always was.
      {"", {}},
      {"\r\n\r\n", {}},
      {"trailing words\r\n[response]\r\nroll.curve=9\r\n", {}},
      // A partial block leaves the rest neutral; blanks, LF ends, a missing last line end and
      // a whole-number curve are all fine.
      {"[response]\npitch.curve = 2\n\n  pause.key=255", some},
      {"[response]  \r\n", {}},
      {"[response]\nstick.mode=spring\nstick.smoothing=40\nstick.return=1200\n"
       "pitch.minimum=10\nstick.gain=250\nreport.interval=4\n",
       Stick()},
      {"[response]\nstick.mode=pointer\nstick.return=500\nstick.gain=100\n", {}},
  };
  for (const Case& c : cases) {
    const auto loaded = Parse(kClassicLines + c.block);
    ASSERT_TRUE(loaded.settings) << c.block << ": " << loaded.error.reason;
    EXPECT_EQ(loaded.settings->response, c.expected) << c.block;
    EXPECT_EQ(ToValues(*loaded.settings), ToValues(DefaultPreset()));
  }
}

TEST(ResponseBlockTest, BadBlockRefusesTheWholeFileAtItsLine) {
  struct Case {
    std::string lines;  // the block's lines after the header, which is line 122
    int line;
    std::string reason;
  };
  const Case cases[] = {
      {"roll.deadzone=51\r\n", 123, "roll.deadzone \"51\" is outside 0..50."},
      {"roll.deadzone=-1\r\n", 123, "roll.deadzone \"-1\" is outside 0..50."},
      {"roll.curve=1.5\r\nyaw.curve=0.9\r\n", 124, "yaw.curve \"0.9\" is outside 1.0..3.0."},
      {"yaw.curve=3.1\r\n", 123, "yaw.curve \"3.1\" is outside 1.0..3.0."},
      {"yaw.curve=1.55\r\n", 123, "yaw.curve \"1.55\" is outside 1.0..3.0."},
      {"throttle.deadzone=\r\n", 123, "throttle.deadzone \"\" is outside 0..50."},
      {"pause.key=256\r\n", 123, "pause.key \"256\" is outside 0..255."},
      {"\r\n\r\nroll.speed=2\r\n", 125, "\"roll.speed\" is no setting of the [response] block."},
      {"pause.key=19\r\npause.key=20\r\n", 124, "pause.key is given twice."},
      {"stick.mode=fast\r\n", 123, "stick.mode \"fast\" is not pointer, hold or spring."},
      {"stick.mode=Hold\r\n", 123, "stick.mode \"Hold\" is not pointer, hold or spring."},
      {"stick.mode=hold\r\nstick.mode=hold\r\n", 124, "stick.mode is given twice."},
      {"stick.return=49\r\n", 123, "stick.return \"49\" is outside 50..5000."},
      {"stick.return=5001\r\n", 123, "stick.return \"5001\" is outside 50..5000."},
      {"stick.gain=9\r\n", 123, "stick.gain \"9\" is outside 10..1000."},
      {"stick.smoothing=201\r\n", 123, "stick.smoothing \"201\" is outside 0..200."},
      {"yaw.minimum=51\r\n", 123, "yaw.minimum \"51\" is outside 0..50."},
      {"report.interval=0\r\n", 123, "report.interval \"0\" is outside 1..50."},
      {"report.interval=51\r\n", 123, "report.interval \"51\" is outside 1..50."},
      {"[response]\r\n", 123, "\"[response]\" is no name=value line."},
      // Bytes that are not printable ASCII, as the 121 values' messages show them.
      {"yaw.curve=1\x01\xe9\r\n", 123, "yaw.curve \"1\\x01\\xe9\" is outside 1.0..3.0."},
      {std::string("r\xc3\xb6ll\0=1\r\n", 10), 123,
       "\"r\\xc3\\xb6ll\\x00\" is no setting of the [response] block."},
      {"roll.deadzone=1" + std::string(60, '0') + "\r\n", 123,
       "the line is too long for the [response] block."},
  };
  for (const Case& c : cases) {
    const auto loaded = Parse(kClassicLines + "[response]\r\n" + c.lines);
    EXPECT_FALSE(loaded.settings) << c.lines;
    EXPECT_EQ(loaded.error.line, c.line) << c.lines;
    EXPECT_EQ(loaded.error.reason, c.reason) << c.lines;
  }
}

// The table's neutral values are the settings' own: a row whose neutral drifted would write a
// neutral value into every file, or leave a changed one out.
TEST(ResponseBlockTest, EachRowsNeutralValueIsTheSettingsOwnAndInItsRange) {
  const ResponseSettings neutral;
  for (const ResponseSettingRow& row : kResponseSettingRows) {
    EXPECT_EQ(SettingValue(neutral, row), row.neutral) << row.name;
    EXPECT_LE(row.min, row.neutral) << row.name;
    EXPECT_GE(row.max, row.neutral) << row.name;
  }
}

TEST(ResponseBlockTest, PresetsAreNeutralAndCompileToNoShaping) {
  EXPECT_TRUE(ZeroPreset().response.IsNeutral());
  EXPECT_TRUE(DefaultPreset().response.IsNeutral());
  EXPECT_EQ(CompileResponse({}), ResponseShaping{});

  const ResponseShaping shaping = CompileResponse(Varied());
  EXPECT_DOUBLE_EQ(shaping.axes[0].deadzone, 0.10);
  EXPECT_DOUBLE_EQ(shaping.axes[0].exponent, 1.5);
  EXPECT_DOUBLE_EQ(shaping.axes[1].exponent, 3.0);
  EXPECT_DOUBLE_EQ(shaping.axes[2].deadzone, 0.5);
  EXPECT_DOUBLE_EQ(shaping.throttleDeadzone, 0.05);

  EXPECT_EQ(CompileStickFeel({}), StickFeel{});
  const StickFeel feel = CompileStickFeel(Stick());
  EXPECT_EQ(feel.mode, StickMode::Spring);
  EXPECT_DOUBLE_EQ(feel.returnHalfLifeMs, 1200.0);
  EXPECT_DOUBLE_EQ(feel.gain, 2.5);
  EXPECT_DOUBLE_EQ(feel.smoothingMs, 40.0);
  EXPECT_DOUBLE_EQ(CompileResponse(Stick()).axes[1].minimum, 0.10);
}

}  // namespace
}  // namespace stickvane
