#include "methods/gauss/gauss_solution.h"

#include <algorithm>
#include <cmath>

namespace {

// Brings the row whose element in column k has the largest magnitude, from row k down, into row k,
// and gives that row's number, or 0 where row k holds it already: among equal magnitudes the upper row
// stays, so a system that needs no exchange gets none.
int ChoosePivotInColumn(CoefficientMatrix& w, int k) {
  int largest = k;
  for (int i = k + 1; i <= kEquations; ++i) {
    if (std::fabs(w(i, k)) > std::fabs(w(largest, k))) largest = i;
  }
  if (largest == k) return 0;
  for (int j = 1; j <= kMatrixColumns; ++j) std::swap(w(k, j), w(largest, j));
  return largest;
}

// Elimination step k: divides the pivot row by the pivot and clears the column below it. False, with
// nothing changed, when the pivot is exactly 0.
bool EliminateColumn(CoefficientMatrix& w, int k) {
  const Real p = w(k, k);
  if (w(k, k) == 0) return false;
  for (int j = k; j <= kMatrixColumns; ++j) w(k, j) = w(k, j) / p;
  for (int i = k + 1; i <= kEquations; ++i) {
    for (int j = k + 1; j <= kMatrixColumns; ++j) w(i, j) = w(i, j) - w(i, k) * w(k, j);
  }
  // Set, not computed: the factors above are still needed until the whole row is done.
  for (int i = k + 1; i <= kEquations; ++i) w(i, k) = 0;
  return true;
}

}  // namespace

GaussSolution ComputeGaussSolution(const CoefficientMatrix& entered, PivotChoice choice) {
  const CoefficientMatrix& a = entered;
  GaussSolution solution;
  CoefficientMatrix& w = solution.transformed;
  w = a;
  for (int k = 1; k <= kEquations - 1; ++k) {
    const int exchanged = choice == PivotChoice::ByColumn ? ChoosePivotInColumn(w, k) : 0;
    EliminationStep step{k, w(k, k), {}, w, {}, exchanged};
    for (int i = k + 1; i <= kEquations; ++i) step.factors[i - 1] = w(i, k);
    if (!EliminateColumn(w, k)) {
      solution.solvable = false;
      solution.zeroPivot = k;
      return solution;
    }
    step.after = w;
    solution.steps.push_back(step);
  }
  if (w(4, 4) == 0) {
    solution.solvable = false;
    solution.zeroPivot = 4;
    return solution;
  }

  // Rows 1 to 3 are divided by their pivots already; row 4 is not.
  const Real x4 = w(4, 5) / w(4, 4);
  const Real x3 = w(3, 5) - w(3, 4) * x4;
  const Real x2 = (w(2, 5) - w(2, 4) * x4) - w(2, 3) * x3;
  const Real x1 = ((w(1, 5) - w(1, 4) * x4) - w(1, 3) * x3) - w(1, 2) * x2;
  solution.roots = {x1, x2, x3, x4};

  for (int k = 1; k <= kEquations; ++k) {
    solution.residuals[k - 1] = a(k, 5) - (((a(k, 4) * x4 + a(k, 3) * x3) + a(k, 2) * x2) + a(k, 1) * x1);
  }
  return solution;
}

bool AllWithinRealType(const GaussSolution& solution) {
  const auto within = [](Real value) { return WithinRealType(value); };
  return std::all_of(solution.transformed.elements.begin(), solution.transformed.elements.end(), within) &&
         std::all_of(solution.roots.begin(), solution.roots.end(), within) &&
         std::all_of(solution.residuals.begin(), solution.residuals.end(), within);
}
