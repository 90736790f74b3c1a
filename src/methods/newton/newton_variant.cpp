/*
 * Makes the current variant's formula text into an equation that can be both evaluated and shown,
 * its derivative obtained from the parsed formula rather than typed.
 */
#include <string>

#include "formula/formula.h"
#include "methods/newton/newton.h"
#include "variant/current_variant.h"

NewtonEquation CurrentNewtonEquation() {
  if (!CurrentVariant.newton) return PcNewtonEquation();
  const NewtonVariant& variant = *CurrentVariant.newton;
  Formula f;
  std::string refusal;
  // A variant holds only formulas that have been read.
  ParseFormula(variant.formula, FormulaVariables::kX, f, refusal);
  const Formula derivative = DifferentiateByX(f);
  NewtonEquation equation;
  // The formulas are captured by value because both are locals, while the equation that calls them
  // outlives this function.
  equation.f = [f](Real x) { return EvaluateFormula(f, x); };
  equation.derivative = [derivative](Real x) { return EvaluateFormula(derivative, x); };
  equation.x0 = variant.x0;
  equation.eps = variant.eps;
  equation.text = FormulaText(f);
  equation.derivativeText = FormulaText(derivative);
  equation.from = variant.from;
  equation.to = variant.to;
  return equation;
}
