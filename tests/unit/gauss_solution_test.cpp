#include "methods/gauss/gauss_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "console/real_format.h"

namespace {

// The transformed matrix as the result screen prints it, one row per line.
std::string PrintedRows(const CoefficientMatrix& matrix) {
  std::string rows;
  for (int i = 1; i <= kEquations; ++i) {
    for (int j = 1; j <= kMatrixColumns; ++j) rows += FormatReal(matrix(i, j), 2, 2) + (j < 5 ? " " : "\n");
  }
  return rows;
}

// Right-hand side minus left-hand side at the roots, the terms taken from the fourth down to the first.
Real ResidualOf(const CoefficientMatrix& a, int k, const std::array<Real, 4>& x) {
  return a(k, 5) - (((a(k, 4) * x[3] + a(k, 3) * x[2]) + a(k, 2) * x[1]) + a(k, 1) * x[0]);
}

TEST(GaussSolution, TheTridiagonalSystemAsPrinted) {
  const CoefficientMatrix entered{{2, 1, 0, 0, 3, 1, 3, 1, 0, 5, 0, 1, 4, 1, 6, 0, 0, 1, 5, 6}};
  const GaussSolution solution = ComputeGaussSolution(entered);
  ASSERT_TRUE(solution.solvable);
  EXPECT_EQ(PrintedRows(solution.transformed),
            "1.00 0.50 0.00 0.00 1.50\n"
            "0.00 1.00 0.40 0.00 1.40\n"
            "0.00 0.00 1.00 0.28 1.28\n"
            "0.00 0.00 0.00 4.72 4.72\n");
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(FormatReal(solution.roots[k], 3, 3), "1.000") << k;
    EXPECT_LT(std::fabs(solution.residuals[k]), 1e-14) << k;
  }
  EXPECT_TRUE(AllWithinRealType(solution));
}

TEST(GaussSolution, AGeneralSystemIsTransformedInPlaceAndSolved) {
  // x = (1, -2, 3, 0.5); the exact transformed matrix follows from fractions.
  const CoefficientMatrix entered{{4, -2, 1, 3, 12.5, 3, 6, -4, 2, -20, 2, 1, 8, -5, 21.5, 1, -3, 2, 7, 16.5}};
  const GaussSolution solution = ComputeGaussSolution(entered);
  ASSERT_TRUE(solution.solvable);
  const Real exact[4][5] = {{1, -0.5, 0.25, 0.75, 25.0 / 8},
                            {0, 1, -19.0 / 30, -1.0 / 30, -47.0 / 12},
                            {0, 0, 1, -193.0 / 263, 1385.0 / 526},
                            {0, 0, 0, 1654.0 / 263, 827.0 / 263}};
  const CoefficientMatrix& w = solution.transformed;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(w(i, j), exact[i - 1][j - 1], 1e-14) << i << ", " << j;
  }
  // Divided rows hold exactly 1 on the diagonal; below it the elements are set to 0, not computed;
  // the fourth row keeps its pivot.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(w(k, k), 1);
    for (int i = k + 1; i <= 4; ++i) EXPECT_EQ(w(i, k), 0);
  }
  const Real expectedRoots[] = {1, -2, 3, 0.5};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(solution.roots[k - 1], expectedRoots[k - 1], 1e-13) << k;
    EXPECT_EQ(solution.residuals[k - 1], ResidualOf(entered, k, solution.roots)) << k;
    EXPECT_LT(std::fabs(solution.residuals[k - 1]), 1e-13) << k;
  }
}

TEST(GaussSolution, EachEliminationStepIsRecordedAsItRan) {
  const CoefficientMatrix entered{{4, -2, 1, 3, 12.5, 3, 6, -4, 2, -20, 2, 1, 8, -5, 21.5, 1, -3, 2, 7, 16.5}};
  const GaussSolution solution = ComputeGaussSolution(entered);
  ASSERT_EQ(solution.steps.size(), 3u);
  const CoefficientMatrix* before = &entered;
  for (const EliminationStep& step : solution.steps) {
    SCOPED_TRACE(step.k);
    EXPECT_EQ(step.before.elements, before->elements) << "each step starts from the matrix the last one left";
    EXPECT_EQ(step.pivot, before->operator()(step.k, step.k));
    for (int i = step.k + 1; i <= 4; ++i) EXPECT_EQ(step.factors[i - 1], before->operator()(i, step.k));
    EXPECT_EQ(step.after(step.k, step.k), 1);
    before = &step.after;
  }
  EXPECT_EQ(solution.steps.back().after.elements, solution.transformed.elements);
  EXPECT_EQ(solution.zeroPivot, 0);
}

TEST(GaussSolution, TheOrderOfOperationsShowsInTheResidualSigns) {
  // Summing the residual from the first term, or substituting back in another order, leaves other
  // rounding errors, which the 8 decimals show as another sign.
  const CoefficientMatrix entered{{5, -1, 8, -9, 3, 7, -5, 7, 8, -3, 4, -8, 6, 2, 9, 8, -3, 7, 4, 6}};
  const GaussSolution solution = ComputeGaussSolution(entered);
  ASSERT_TRUE(solution.solvable);
  const Real rounding = std::ldexp(1.0, -47);
  EXPECT_EQ(solution.residuals, (std::array<Real, 4>{-rounding, 0, rounding, 0}));
  EXPECT_EQ(FormatReal(solution.residuals[0], 3, 8), "-0.00000000");
  EXPECT_EQ(FormatReal(solution.roots[0], 3, 3), "6.631");
  EXPECT_EQ(FormatReal(solution.roots[3], 3, 3), "-2.379");
}

TEST(GaussSolution, AZeroPivotStopsTheSolverWithoutRowExchange) {
  struct Case {
    const char* name;
    CoefficientMatrix entered;
  };
  const Case cases[] = {
      {"first", {{0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}}},
      // Uniquely solvable with x = (1, 1, 1, 1), yet the second pivot is 0 without an exchange.
      {"second", {{1, 1, 0, 0, 2, 1, 1, 1, 0, 3, 0, 1, 1, 1, 3, 0, 0, 1, 1, 2}}},
      {"third", {{1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 3, 0, 0, 1, 1, 2}}},
      // The fourth column is all zeros: pivots 1 to 3 are 1 and the fourth is exactly 0.
      {"fourth", {{1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 0, 0, 1, 0, 3, 1, 1, 1, 0, 6}}},
  };
  int zeroPivot = 1;
  for (const Case& c : cases) {
    const GaussSolution solution = ComputeGaussSolution(c.entered);
    EXPECT_FALSE(solution.solvable) << c.name;
    // The steps before the zero pivot are kept; the matrix they left holds it.
    EXPECT_EQ(solution.zeroPivot, zeroPivot) << c.name;
    ASSERT_EQ(solution.steps.size(), static_cast<std::size_t>(zeroPivot - 1)) << c.name;
    if (zeroPivot > 1) {
      EXPECT_EQ(solution.steps.back().after(zeroPivot, zeroPivot), 0) << c.name;
    }
    ++zeroPivot;
  }
  // A pivot that is merely tiny is divided by.
  const CoefficientMatrix tiny{{1e-20, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}};
  EXPECT_TRUE(ComputeGaussSolution(tiny).solvable);
}

TEST(GaussSolution, ChoosingThePivotByColumnExchangesRowsAndSolvesWhatThePivotInPlaceCannot) {
  struct Case {
    const char* name;
    CoefficientMatrix entered;
    std::vector<std::pair<int, int>> exchanges;
  };
  const Case cases[] = {
      // The second pivot in place is 0: rows 2 and 3 change places, and x = (1, 1, 1, 1).
      {"second pivot zero", {{1, 1, 0, 0, 2, 1, 1, 1, 0, 3, 0, 1, 1, 1, 3, 0, 0, 1, 1, 2}}, {{2, 3}}},
      // The leading element is 0; the largest magnitude is taken, negative too, the upper one of equals.
      {"leading zero", {{0, 1, 0, 0, 1, 1, 0, 0, 0, 1, -2, 0, 1, 0, -1, 2, 0, 0, 1, 3}}, {{1, 3}, {2, 3}, {3, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ComputeGaussSolution(c.entered).solvable);
    const GaussSolution solution = ComputeGaussSolution(c.entered, PivotChoice::ByColumn);
    ASSERT_TRUE(solution.solvable);
    std::vector<std::pair<int, int>> exchanges;
    for (const EliminationStep& step : solution.steps) {
      if (step.exchangedRow != 0) exchanges.emplace_back(step.k, step.exchangedRow);
      // The step starts from the matrix with its rows exchanged: its pivot is the largest in the column.
      EXPECT_EQ(step.pivot, step.before(step.k, step.k)) << step.k;
    }
    EXPECT_EQ(exchanges, c.exchanges);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_NEAR(solution.roots[k - 1], 1, 1e-15) << k;
      EXPECT_EQ(solution.residuals[k - 1], 0) << k;
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(solution.transformed(k, k), 1) << k;
  }
}

TEST(GaussSolution, APivotChoiceThatExchangesNothingGivesTheDigitsOfThePivotsInPlace) {
  const CoefficientMatrix dominant{{5, -1, 2, 0.5, 3, 1, 7, -2, 1, -3, 0.5, 2, 9, -4, 6, 1, -1, 3, 8, 2}};
  const GaussSolution inPlace = ComputeGaussSolution(dominant);
  const GaussSolution byColumn = ComputeGaussSolution(dominant, PivotChoice::ByColumn);
  for (const EliminationStep& step : byColumn.steps) EXPECT_EQ(step.exchangedRow, 0) << step.k;
  EXPECT_EQ(byColumn.transformed.elements, inPlace.transformed.elements);
  EXPECT_EQ(byColumn.roots, inPlace.roots);
  EXPECT_EQ(byColumn.residuals, inPlace.residuals);
}

TEST(GaussSolution, ASingularMatrixStopsEitherChoiceAtTheStepOfItsZeroColumn) {
  struct Case {
    const char* name;
    CoefficientMatrix entered;
    int step;
  };
  const Case cases[] = {
      {"first column zero", {{0, 1, 0, 0, 1, 0, 1, 1, 0, 2, 0, 0, 1, 1, 3, 0, 0, 0, 1, 1}}, 1},
      {"second row twice the first", {{1, 2, 0, 0, 1, 2, 4, 0, 0, 2, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}}, 2},
      {"fourth column zero", {{1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 0, 0, 1, 0, 3, 1, 1, 1, 0, 6}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GaussSolution solution = ComputeGaussSolution(c.entered, PivotChoice::ByColumn);
    EXPECT_FALSE(solution.solvable);
    EXPECT_EQ(solution.zeroPivot, c.step);
  }
  EXPECT_EQ(ComputeGaussSolution(cases[2].entered).zeroPivot, 4);
}

TEST(GaussSolution, ResultsBeyondTheRealTypeAreFound) {
  struct Case {
    const char* name;
    CoefficientMatrix entered;
  };
  const Case cases[] = {
      // A tiny leading element: 10 / 1e-38 = 1e39 is beyond the 48-bit real, though a double holds it.
      {"beyond the real type", {{1e-38, 10, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}}},
      // 1e10 / 1e-300 overflows to infinity, and infinity minus infinity gives NaN further on.
      {"infinite", {{1e-300, 1e10, 0, 0, 1, 1, 1, 0, 0, 2, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}}},
  };
  for (const Case& c : cases) {
    const GaussSolution solution = ComputeGaussSolution(c.entered);
    EXPECT_TRUE(solution.solvable) << c.name;
    EXPECT_FALSE(AllWithinRealType(solution)) << c.name;
  }
}

}  // namespace
