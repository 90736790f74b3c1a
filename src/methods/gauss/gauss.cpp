#include "methods/gauss/gauss.h"

#include "method_frame/method_frame.h"
#include "methods/gauss/entry_grid.h"
#include "methods/gauss/gauss_steps.h"
#include "methods/gauss/result_screen.h"
#include "methods/gauss/zero_pivot_message.h"

void RunGauss() {
  GaussOutcome outcome;
  RunGauss(outcome);
}

void RunGauss(GaussOutcome& outcome) {
  outcome = GaussOutcome::Left;
  bool Solvable = true;
  CoefficientMatrix matrix{};
  DrawEntryGrid();
  if (!EnterCoefficients(matrix, Solvable)) {
    PressReturnButton();
    return;
  }
  GaussSolution solution;
  const bool allEntered = Solvable;  // a first number of 0 stopped the entry: there is no matrix
  if (Solvable) SolveGauss(matrix, Solvable, solution);
  if (!Solvable) DrawZeroPivotMessage();
  outcome = OutcomeShown(Solvable, solution);
  if (allEntered) {
    OfferGaussSteps(matrix, solution);
  } else {
    RefuseGaussSteps();
  }
  WaitReturnButton();
}
