// A student's own system, given by the current variant: the Gauss screen solves it at once, with no
// entry, and shows what the same numbers typed into the entry show.

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/mouse.h"
#include "console/real_format.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/gauss.h"
#include "screen_test_support.h"
#include "variant/current_variant.h"

namespace screens {
namespace {

// Every root 1; the second one's pivot in place is 0.
const GaussVariant kSecondPivotZero{{1, 1, 0, 0, 2, 1, 1, 1, 0, 3, 0, 1, 1, 1, 3, 0, 0, 1, 1, 2}};
const GaussVariant kTridiagonal{{2, 1, 0, 0, 3, 1, 3, 1, 0, 5, 0, 1, 4, 1, 6, 0, 0, 1, 5, 6}};

class GaussVariantTest : public ScreenTest {
 protected:
  // The Gauss screen as the menu opens it, until it waits; what it then shows, row by row.
  std::string ShownAfterGauss(GaussOutcome& outcome) {
    ResetMouse();
    ShowMouse();
    RunUntilIdle([&] {
      DrawMethodHeader(kGaussTitle);
      RunGauss(outcome);
    });
    std::string rows;
    for (int row = 1; row <= 25; ++row) rows += RowText(Shown(), row) + "\n";
    return rows;
  }
};

TEST_F(GaussVariantTest, TheSystemIsSolvedAsIfTyped) {
  for (const GaussVariant& system : {kTridiagonal, kSecondPivotZero}) {
    SetUp();
    for (const Real number : system.numbers) frontEnd.Type(FormatReal(number, 1, 0) + "\n");
    GaussOutcome typedOutcome;
    const std::string typed = ShownAfterGauss(typedOutcome);

    SetUp();
    CurrentVariant.gauss = system;
    GaussOutcome outcome;
    EXPECT_EQ(ShownAfterGauss(outcome), typed);
    EXPECT_EQ(outcome, typedOutcome);
  }
}

TEST_F(GaussVariantTest, WithPivotTheLeadingElementIsChosen) {
  CurrentVariant.gauss = kSecondPivotZero;
  CurrentVariant.gauss->pivot = true;
  GaussOutcome outcome;
  ShownAfterGauss(outcome);
  EXPECT_EQ(outcome, GaussOutcome::RootsShown);
  EXPECT_TRUE(HasLine(Shown(), 15, 8, "            ПЕРЕСТАВЛЕНЫ СТРОКИ: 2 И 3             ", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 13, 20, "X1 = 1.000", kCyan));
}

}  // namespace
}  // namespace screens
