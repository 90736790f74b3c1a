/*
 * Runs tables of cases through FormatReal and ParseReal, which turn a real number into text and
 * back. Each table row becomes a test of its own, and the PrintTo beside each row type says how
 * googletest shows a failing row. Magnitudes too small for the real type are tested apart, because
 * there the sign bit matters too.
 */
#include "console/real_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct Formatted {
  Real value;
  int width;
  int decimals;
  const char* text;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Formatted; without it a failing row is shown as raw bytes.
void PrintTo(const Formatted& c, std::ostream* out) { *out << c.value << ":" << c.width << ":" << c.decimals; }

class FormatRealTest : public testing::TestWithParam<Formatted> {};

TEST_P(FormatRealTest, WritesTheConsoleText) {
  const Formatted& c = GetParam();
  EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.text) << c.value;
}

// The expected texts are those of a value rounded twice, first to eleven significant digits and
// then to the decimals asked for. So 0.12499999999996 becomes 0.12500000000 and then 0.13, and
// 1234567890.25 becomes 1234567890.3, written with a 0 behind it. The sign follows the comparison
// with zero, not the sign bit: -0.0004 gives -0.000, but -0.0 gives 0.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRealTest,
    testing::Values(
        // The pairs the screens use.
        Formatted{2, 2, 2, "2.00"}, Formatted{0.5, 2, 2, "0.50"}, Formatted{4.72, 2, 2, "4.72"},
        Formatted{-100, 2, 2, "-100.00"}, Formatted{0.1, 3, 1, "0.1"}, Formatted{1.0000000000001, 3, 1, "1.0"},
        Formatted{1, 3, 3, "1.000"}, Formatted{1.0025031276, 3, 8, "1.00250313"},
        Formatted{0.2210506395123, 3, 10, "0.2210506395"}, Formatted{8.04e-9, 3, 10, "0.0000000080"},
        // Halves round away from zero, whatever their sign.
        Formatted{0.125, 2, 2, "0.13"}, Formatted{-0.125, 2, 2, "-0.13"}, Formatted{2.5, 1, 0, "3"},
        Formatted{0.995, 2, 2, "1.00"}, Formatted{9.9999, 2, 2, "10.00"}, Formatted{-9.996, 2, 2, "-10.00"},
        // A negative value keeps its sign when every written digit is 0.
        Formatted{-0.0004, 3, 3, "-0.000"}, Formatted{-2.2e-16, 3, 8, "-0.00000000"},
        Formatted{1e-300, 3, 10, "0.0000000000"},
        // Eleven significant digits come from the value, later positions are 0.
        Formatted{123456.78901234567, 3, 10, "123456.7890100000"}, Formatted{1.2345678901234, 3, 10, "1.2345678901"},
        Formatted{1234567890.25, 3, 2, "1234567890.30"}, Formatted{0.12499999999996, 2, 2, "0.13"},
        Formatted{12345678901234.0, 3, 1, "12345678901000.0"}, Formatted{99999999999.5, 3, 1, "100000000000.0"},
        Formatted{1.7e38, 2, 2, "170000000000000000000000000000000000000.00"},
        // Blanks in front up to the width; a longer text is written whole.
        Formatted{1.5, 8, 2, "    1.50"}, Formatted{-1.5, 6, 1, "  -1.5"}, Formatted{123.456, 2, 2, "123.46"},
        Formatted{0.0, 2, 2, "0.00"}, Formatted{-0.0, 2, 2, "0.00"}));

struct Parsed {
  const char* text;
  bool ok;
  // Read only where ok is true; the refused rows hold 0 as a filler.
  Real value;
};

void PrintTo(const Parsed& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ParseRealTest : public testing::TestWithParam<Parsed> {};

TEST_P(ParseRealTest, ReadsNumbersAndRefusesTheRest) {
  const Parsed& c = GetParam();
  // No row expects this number, so a refused text that still wrote to value would show.
  Real value = -12345;
  EXPECT_EQ(ParseReal(c.text, value), c.ok) << c.text;
  EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -12345) << c.text;
}

// The greatest magnitude accepted lies between 1.7e38 and 1.8e38, and a comma counts as a decimal
// point. strtod alone would take 0x10, inf and nan, which must be refused here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRealTest,
    testing::Values(Parsed{"2", true, 2}, Parsed{"-3.25", true, -3.25}, Parsed{"+7", true, 7}, Parsed{"1,5", true, 1.5},
                    Parsed{"1.", true, 1}, Parsed{".5", true, 0.5}, Parsed{"1e3", true, 1000},
                    Parsed{"2.5E-2", true, 0.025}, Parsed{"-1e+2", true, -100}, Parsed{"1.7e38", true, 1.7e38},
                    Parsed{"2.94e-39", true, 2.94e-39}, Parsed{"-2.94e-39", true, -2.94e-39}, Parsed{"", false, 0},
                    Parsed{"-", false, 0}, Parsed{".", false, 0}, Parsed{"abc", false, 0}, Parsed{"1.2.3", false, 0},
                    Parsed{"--5", false, 0}, Parsed{"1e", false, 0}, Parsed{"1e+", false, 0}, Parsed{"0x10", false, 0},
                    Parsed{"inf", false, 0}, Parsed{"nan", false, 0}, Parsed{"12a", false, 0}, Parsed{"1,5,", false, 0},
                    Parsed{"1.8e38", false, 0}, Parsed{"-1e39", false, 0}, Parsed{"1e999", false, 0}));

// The real type's smallest magnitude is 2^-128 = 2.93873587705...e-39; below it a number is 0, never -0,
// however far below.
TEST(ParseReal, MagnitudesBelowTheRealTypesSmallestAreZero) {
  for (const char* text : {"2.9387e-39", "1e-40", "-1e-40", "1e-45", "1e-320", "1e-400", "-1e-99999"}) {
    Real value = -12345;
    ASSERT_TRUE(ParseReal(text, value)) << text;
    EXPECT_EQ(value, 0) << text;
    // -0.0 compares equal to 0, so the check above would let it pass.
    EXPECT_FALSE(std::signbit(value)) << text;
  }
  Real smallest = 0;
  ASSERT_TRUE(ParseReal("2.938735877055719e-39", smallest));
  // Compared exactly: the bound itself must be kept, not turned to 0.
  EXPECT_EQ(smallest, kRealMin);
}

}  // namespace
