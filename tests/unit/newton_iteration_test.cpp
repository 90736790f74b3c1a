#include <gtest/gtest.h>

#include <cmath>

#include "console/real_format.h"
#include "methods/newton/newton.h"

namespace {

TEST(NewtonIteration, ThreeStepsFromTheInitialApproximation) {
  Real x = 0.2;
  const char* approximations[] = {"0.2208083536", "0.2210506120", "0.2210506395"};
  const char* changes[] = {"0.0208083536", "0.0002422584", "0.0000000275"};
  for (int step = 0; step < 3; ++step) {
    const Real previous = x;
    TakeNewtonStep(x);
    EXPECT_EQ(FormatReal(x, 3, 10), approximations[step]) << step;
    EXPECT_EQ(FormatReal(std::fabs(previous - x), 3, 10), changes[step]) << step;
    // The tolerance 0.0001 stops the iteration after the third step only.
    EXPECT_EQ(std::fabs(previous - x) < 0.0001, step == 2) << step;
  }
}

}  // namespace
