/*
 * Builds the equation for the Runge-Kutta method: PcRungeKuttaEquation's when the current variant
 * has no Runge-Kutta part, otherwise one made from the variant's formula texts, start point and
 * step. Texts are parsed once here, and the equation's functions evaluate the parsed formulas.
 */
#include <string>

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

}  // namespace

RungeKuttaEquation CurrentRungeKuttaEquation() {
  if (!CurrentVariant.rungeKutta) return PcRungeKuttaEquation();
  const RungeKuttaVariant& variant = *CurrentVariant.rungeKutta;
  const Formula slope = ReadFormula(variant.formula, FormulaVariables::kXAndY);
  RungeKuttaEquation equation;
  // Captured by value: the equation is returned and must not refer to this function's locals.
  equation.slope = [slope](Real x, Real y) { return EvaluateFormula(slope, x, y); };
  equation.x0 = variant.x0;
  equation.y0 = variant.y0;
  equation.h = variant.h;
  equation.halfStep = variant.h / 2;
  equation.sixthOfStep = variant.h / 6;
  equation.steps = RungeKuttaStepCount(variant);
  equation.text = FormulaText(slope);
  // An empty exact text leaves equation.exact and exactText at their defaults.
  if (!variant.exact.empty()) {
    const Formula exact = ReadFormula(variant.exact, FormulaVariables::kX);
    equation.exact = [exact](Real x) { return EvaluateFormula(exact, x); };
    equation.exactText = FormulaText(exact);
  }
  return equation;
}
