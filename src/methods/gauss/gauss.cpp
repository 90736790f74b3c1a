#include "methods/gauss/gauss.h"

#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/entry_grid.h"
#include "methods/gauss/pivoting.h"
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
  // The entry stops right after a zero leading element; the solver runs only on all the numbers.
  const int entered = Solvable ? kAllCoefficients : 1;
  GaussSolution solution;
  if (Solvable) SolveGauss(matrix, Solvable, solution);
  if (!Solvable) DrawZeroPivotMessage();
  outcome = OutcomeShown(Solvable, solution);
  SetScreenKeys({PivotingKey(matrix, entered)});
  WaitReturnButton();
}
