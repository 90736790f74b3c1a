#include "methods/gauss/gauss.h"

#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/entry_grid.h"
#include "methods/gauss/gauss_steps.h"
#include "methods/gauss/pivoting.h"
#include "methods/gauss/result_screen.h"
#include "methods/gauss/zero_pivot_message.h"
#include "variant/current_variant.h"

namespace {

// A student's own system, as the variant gives it: solved at once, as if it had been typed, with the
// choice of the leading element where the variant asks for it.
void RunGaussVariant(const GaussVariant& variant, GaussOutcome& outcome) {
  const CoefficientMatrix matrix{variant.numbers};
  if (variant.pivot) {
    RunGaussWithPivoting(matrix, kAllCoefficients, outcome);
    return;
  }
  bool Solvable = true;
  GaussSolution solution;
  SolveGauss(matrix, Solvable, solution);
  if (!Solvable) DrawZeroPivotMessage();
  outcome = OutcomeShown(Solvable, solution);
  OfferGaussSteps(matrix, solution);
  WaitReturnButton();
}

}  // namespace

void RunGauss() {
  GaussOutcome outcome;
  RunGauss(outcome);
}

void RunGauss(GaussOutcome& outcome) {
  outcome = GaussOutcome::Left;
  if (CurrentVariant.gauss) {
    RunGaussVariant(*CurrentVariant.gauss, outcome);
    return;
  }
  bool Solvable = true;
  CoefficientMatrix matrix{};
  DrawEntryGrid();
  if (!EnterCoefficients(matrix, Solvable)) {
    PressReturnButton();
    return;
  }
  // The entry stops right after a zero leading element; the solver runs only on all the numbers.
  const int entered = Solvable ? kAllCoefficients : 1;
  GaussSolution solution;
  const bool allEntered = Solvable;  // a first number of 0 stopped the entry: there is no matrix
  if (Solvable) SolveGauss(matrix, Solvable, solution);
  if (!Solvable) DrawZeroPivotMessage();
  outcome = OutcomeShown(Solvable, solution);
  SetScreenKeys({PivotingKey(matrix, entered)});
  if (allEntered) {
    OfferGaussSteps(matrix, solution);
  } else {
    RefuseGaussSteps();
  }
  WaitReturnButton();
}
