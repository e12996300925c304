#include "keys/key_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stickvane {
namespace {

struct NameCase {
  std::int32_t code;
  std::string name;
};

// Both sides of every range boundary, and the table's first, last and odd entries.
TEST(FormatKeyCodeTest, NamesAtEveryBoundary) {
  const std::vector<NameCase> cases = {
      {0, "<not defined>"},
      {1, "(Button1)"},
      {2, "(Button2)"},
      {3, ""},
      {4, "(Button3)"},
      {5, ""},
      {16, ""},
      {17, ""},
      {18, ""},
      {20, ""},
      {27, "(Esc)"},
      {47, ""},
      {48, "(0)"},
      {57, "(9)"},
      {58, ""},
      {64, ""},
      {65, "(A)"},
      {90, "(Z)"},
      {91, "(LWin)"},
      {93, "(Apps)"},
      {94, ""},
      {95, ""},
      {96, "(pad0)"},
      {100, "(pad4)"},
      {105, "(pad9)"},
      {106, "(pad*)"},
      {108, "(padSEP)"},
      {111, "(pad/)"},
      {112, "(F1)"},
      {121, "(F10)"},
      {135, "(F24)"},
      {136, ""},
      {159, ""},
      {160, "(LShift)"},
      {165, "(RAlt)"},
      {166, ""},
      {185, ""},
      {186, "(;:)"},
      {192, "(`~)"},
      {193, ""},
      {218, ""},
      {219, "([{)"},
      {220, "(\\|)"},
      {222, "('\")"},
      {223, ""},
      {255, ""},
      {256, ""},
      {-1, ""},
      {-48, ""},
      {-65, ""},
      {65 + 256, ""},
      {INT32_MIN, ""},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(FormatKeyCode(c.code, KeyFormatName), c.name) << "code " << c.code;
  }
}

struct FormatCase {
  std::int32_t code;
  unsigned flags;
  std::string text;
};

TEST(FormatKeyCodeTest, JoinsSelectedPartsInFixedOrder) {
  const std::vector<FormatCase> cases = {
      {65, KeyFormatDecimal | KeyFormatHex | KeyFormatName, "650x41(A)"},
      {65, KeyFormatDecimal | KeyFormatName, "65(A)"},
      {65, KeyFormatHex | KeyFormatName, "0x41(A)"},
      {160, KeyFormatHex, "0xA0"},
      {1, KeyFormatHex, "0x1"},
      {0, KeyFormatHex, "0x0"},
      {0, KeyFormatDecimal, "0"},
      {255, KeyFormatDecimal | KeyFormatHex, "2550xFF"},
      {-1, KeyFormatDecimal, "-1"},
      {-1, KeyFormatHex, "0xFFFFFFFF"},
      {INT32_MIN, KeyFormatDecimal | KeyFormatHex, "-21474836480x80000000"},
      {20, KeyFormatDecimal | KeyFormatName, "20"},
      {65, 0, ""},
      {0, 0, ""},
      {-1, 0, ""},
      {65, 8u | 0x100u, ""},
      {65, KeyFormatName | 8u, "(A)"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatKeyCode(c.code, c.flags), c.text) << "code " << c.code << " flags " << c.flags;
  }
}

}  // namespace
}  // namespace stickvane
