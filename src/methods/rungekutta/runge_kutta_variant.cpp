#include <string>

#include "console/real_format.h"
#include "formula/formula.h"
#include "methods/rungekutta/runge_kutta.h"
#include "variant/current_variant.h"

namespace {

// A formula of a variant, which has been read before the variant was made.
Formula ReadFormula(const std::string& text, FormulaVariables variables) {
  Formula formula;
  std::string refusal;
  ParseFormula(text, variables, formula, refusal);
  return formula;
}

// The x column holds seven characters: a step or a start with more decimals than it has room for is
// shown rounded to these.
constexpr int kMostXDecimals = 5;

// The value is written to its 11 digits with this many decimals.
bool HasDecimals(Real value, int decimals) {
  Real written = 0;
  ParseReal(FormatReal(value, 0, decimals), written);
  return ShortRealText(written) == ShortRealText(value);
}

// The decimals of the table's x, as in the PC's own table each x with the same, at least its one: as
// many as the step and the start take, so that h = 0.25 gives 0.25, 0.50, 0.75, 1.00.
int XDecimals(const RungeKuttaVariant& variant) {
  int decimals = 1;
  while (decimals < kMostXDecimals && !(HasDecimals(variant.h, decimals) && HasDecimals(variant.x0, decimals))) {
    ++decimals;
  }
  return decimals;
}

}  // namespace

RungeKuttaEquation CurrentRungeKuttaEquation() {
  if (!CurrentVariant.rungeKutta) return PcRungeKuttaEquation();
  const RungeKuttaVariant& variant = *CurrentVariant.rungeKutta;
  const Formula slope = ReadFormula(variant.formula, FormulaVariables::kXAndY);
  RungeKuttaEquation equation;
  equation.slope = [slope](Real x, Real y) { return EvaluateFormula(slope, x, y); };
  equation.x0 = variant.x0;
  equation.y0 = variant.y0;
  equation.h = variant.h;
  equation.halfStep = variant.h / 2;
  equation.sixthOfStep = variant.h / 6;
  equation.steps = RungeKuttaStepCount(variant);
  equation.xDecimals = XDecimals(variant);
  equation.text = FormulaText(slope);
  if (!variant.exact.empty()) {
    const Formula exact = ReadFormula(variant.exact, FormulaVariables::kX);
    equation.exact = [exact](Real x) { return EvaluateFormula(exact, x); };
    equation.exactText = FormulaText(exact);
  }
  return equation;
}
