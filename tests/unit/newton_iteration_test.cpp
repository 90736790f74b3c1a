/*
 * Follows Newton's method from 0.2 until a step changes the approximation by less than the
 * tolerance, first by taking single steps and then through the recorded iteration. Both ways must
 * arrive at 0.2210506395 after three steps.
 */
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
    // The step moves x on in place, which is why the old value is kept first.
    const NewtonStep taken = TakeNewtonStep(x);
    EXPECT_EQ(taken.x, previous);
    EXPECT_EQ(taken.next, x);
    EXPECT_EQ(FormatReal(x, 3, 10), approximations[step]) << step;
    EXPECT_EQ(FormatReal(std::fabs(previous - x), 3, 10), changes[step]) << step;
    // The tolerance 0.0001 stops the iteration after the third step only.
    EXPECT_EQ(std::fabs(previous - x) < 0.0001, step == 2) << step;
  }
}

TEST(NewtonIteration, TheIterationRecordsEveryStepAsTaken) {
  const std::vector<NewtonStep> iterations = IterateNewton();
  ASSERT_EQ(iterations.size(), 3u);
  EXPECT_EQ(iterations.front().x, 0.2);
  for (std::size_t k = 0; k < iterations.size(); ++k) {
    const NewtonStep& step = iterations[k];
    if (k > 0) {
      EXPECT_EQ(step.x, iterations[k - 1].next) << k;
    }
    EXPECT_EQ(step.f, NewtonResidual(step.x)) << k;
    EXPECT_EQ(step.next, step.x - step.f / step.derivative) << k;
    EXPECT_EQ(step.change, std::fabs(step.x - step.next)) << k;
    // True for the last record alone: the changes run 0.0208, 0.00024, 0.0000000275, so the step
    // that meets the tolerance is still recorded.
    EXPECT_EQ(step.change < kTolerance, k == 2) << k;
  }
  EXPECT_EQ(FormatReal(iterations.back().next, 3, 10), "0.2210506395");
}

}  // namespace
