#include "ui/number_format.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "headless_test.h"

namespace stickvane::ui {
namespace {

struct FormatCase {
  const char* pattern;
  double value;
  const char* point;  // with '.' as the separator
};

class FormatFloatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, FormatsByThePattern) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatFloat(c.pattern, c.value, '.'), c.point);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatFloatTest,
                         ::testing::Values(FormatCase{"0.000000", 0.5, "0.500000"},
                                           FormatCase{"0.000000", 0.0, "0.000000"},
                                           FormatCase{"0.000000", 1.0, "1.000000"},
                                           FormatCase{"0.000000", 0.1234565, "0.123457"},
                                           FormatCase{"0.000000", 0.9999996, "1.000000"},
                                           FormatCase{"0.000000", 1.0 / 3.0, "0.333333"},
                                           FormatCase{"0.000000", 1.0 / 128, "0.007813"},
                                           FormatCase{"0.000000", -0.25, "-0.250000"},
                                           FormatCase{"0.000000", -0.0000001, "0.000000"},
                                           FormatCase{"0.000000", 1234.5, "1234.500000"},
                                           FormatCase{"0", 2.5, "3"}, FormatCase{"000", 7.0, "007"},
                                           FormatCase{"0.0#", 1.5, "1.5"},
                                           FormatCase{"0.0#", 1.0, "1.0"},
                                           FormatCase{"#.00", 0.5, ".50"}));

TEST(FormatFloatPattern, RejectsWhatItCannotFormat) {
  EXPECT_THROW(FormatFloat("0,000.00", 1.0, '.'), std::invalid_argument);
  EXPECT_THROW(FormatFloat("0.0.0", 1.0, '.'), std::invalid_argument);
}

using RegionalSeparatorTest = HeadlessTest;

TEST_F(RegionalSeparatorTest, UsesTheUsersDecimalSeparator) {
  EXPECT_EQ(FormatFloat("0.000000", 0.5), "0.500000");
  headless::SetDecimalSeparator(',');
  EXPECT_EQ(FormatFloat("0.000000", 0.5), "0,500000");
  EXPECT_EQ(FormatFloat("0", 0.5), "1");
}

}  // namespace
}  // namespace stickvane::ui
