// How the steps view lays a long line on its rows: broken where the formula holds together least, going on
// under the start of its value, and cut after three rows.

#include "method_frame/steps_line_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int at = 0; at < times; ++at) repeated += text;
  return repeated;
}

TEST(StepsLineRows, BreaksWhereTheLineHoldsTogetherLeast) {
  const struct {
    std::string line;
    std::vector<std::string> rows;
  } cases[] = {
      {"f(x) = x^2-2", {"f(x) = x^2-2"}},
      // The sum's sign outside parentheses rather than the products inside them, later in the row.
      {"f(x) = " + Repeated("sin(x*x*x)+", 6) + "exp(x*x*x*x*x)*cos(x)",
       {"f(x) = sin(x*x*x)+sin(x*x*x)+sin(x*x*x)+sin(x*x*x)+sin(x*x*x)+sin(x*x*x)+", "       exp(x*x*x*x*x)*cos(x)"}},
      // Not within a number's exponent: the sign before it would end the row there.
      {"g = " + Repeated("x", 70) + "*1e-06+1", {"g = " + Repeated("x", 70) + "*", "    1e-06+1"}},
      // A blank that ends a row is not shown; a value that starts far to the right goes on near the row's start.
      {Repeated("слово ", 14) + "= " + Repeated("ab ", 4) + "ab",
       {Repeated("слово ", 12) + "слово", "  слово = ab ab ab ab ab"}},
  };
  for (const auto& c : cases) EXPECT_EQ(StepsLineRows(c.line), c.rows) << c.line;
}

TEST(StepsLineRows, ALineWithoutBreaksIsCutAtTheRowAndAfterThreeRowsEndsInDots) {
  const std::string line = "f'(x) = " + Repeated("x", 300);
  const std::vector<std::string> rows = StepsLineRows(line);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "f'(x) = " + Repeated("x", 70));
  EXPECT_EQ(rows[1], Repeated(" ", 8) + Repeated("x", 70));
  EXPECT_EQ(rows[2], Repeated(" ", 8) + Repeated("x", 67) + "...");
}

}  // namespace
