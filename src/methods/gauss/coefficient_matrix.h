#pragma once

#include <array>

#include "console/real.h"

inline constexpr int kEquations = 4;
inline constexpr int kMatrixColumns = 5;  // the coefficients of x1..x4, then the right-hand side

// The augmented matrix of the four equations, row i being equation i. Rows and columns count from 1,
// as the method is written down; the elements are stored row by row.
struct CoefficientMatrix {
  Real& operator()(int row, int column) { return elements[Index(row, column)]; }
  Real operator()(int row, int column) const { return elements[Index(row, column)]; }

  static int Index(int row, int column) { return (row - 1) * kMatrixColumns + (column - 1); }

  std::array<Real, kEquations * kMatrixColumns> elements;
};
