#pragma once

#include <array>
#include <optional>
#include <string>

#include "console/real.h"

// A student's own variant of the methods' problems: an equation for Newton, a differential
// equation for Runge–Kutta, a system for Gauss, each optional. Formulas are kept as the text the
// user gave; they have been read (ParseFormula) before a variant is made of them.

// f(x) = 0, solved from x0 until two approximations differ by less than eps; from and to bound the
// graph, which otherwise takes an interval around x0. The defaults are the PC's own problem.
struct NewtonVariant {
  std::string formula = "2*sqrt(x)-cos(pi*x/2)";
  Real x0 = 0.2;
  Real eps = 0.0001;
  std::optional<Real> from;
  std::optional<Real> to;
};

// y' = f(x, y) with y(x0) = y0, in steps of h up to x = to, or count steps (at most 1000; exactly one
// of the two is given). exact is the solution y(x) for the error column, "" where none is given.
// The defaults are the PC's own problem.
struct RungeKuttaVariant {
  std::string formula = "x*y/2";
  Real x0 = 0;
  Real y0 = 1;
  Real h = 0.1;
  std::optional<Real> to = 1;
  std::optional<int> count;
  std::string exact = "exp(x^2/4)";
};

// The number of steps from x0: count, or the whole number of steps h from x0 to to.
int RungeKuttaStepCount(const RungeKuttaVariant& variant);

// The augmented matrix, row by row (four coefficients, then the right-hand side), and whether it is
// solved with the choice of the leading element in each column.
struct GaussVariant {
  std::array<Real, 20> numbers{};
  bool pivot = false;
};

// One variant: its name (the [name] of a variant file, "" elsewhere) and the methods it sets.
struct Variant {
  std::string name;
  std::optional<NewtonVariant> newton;
  std::optional<RungeKuttaVariant> rungeKutta;
  std::optional<GaussVariant> gauss;
};

// The most steps a Runge–Kutta variant may take.
inline constexpr int kMaxRungeKuttaSteps = 1000;
