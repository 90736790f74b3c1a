/*
 * Computes a formula's value by walking its tree from the leaves up. Each step gives either a
 * number within the real type or a failure, and the first failure met, left operand before right,
 * goes up unchanged, so a formula with several faults reports one of them. The tree is only read,
 * so one formula can be evaluated at many points.
 */
#include <cmath>

#include "formula/formula.h"
#include "formula/formula_node.h"

namespace {

using Operation = FormulaOperation;

struct Point {
  Real x;
  Real y;
};

FormulaValue Failed(FormulaFailure failure) { return {0, failure}; }

// Every value the evaluation makes passes here: nothing beyond the real type goes on.
FormulaValue Checked(Real value) {
  return WithinRealType(value) ? FormulaValue{value, FormulaFailure::kNone} : Failed(FormulaFailure::kBeyondRealType);
}

FormulaValue Evaluate(const FormulaNode& node, Point at);

FormulaValue ApplyFunction(Operation operation, Real u) {
  switch (operation) {
    case Operation::kNegate: return Checked(-u);
    case Operation::kSqrt: return u < 0 ? Failed(FormulaFailure::kRootOfNegative) : Checked(std::sqrt(u));
    case Operation::kSin: return Checked(std::sin(u));
    case Operation::kCos: return Checked(std::cos(u));
    case Operation::kTan: return Checked(std::tan(u));
    case Operation::kCot: {
      const Real sine = std::sin(u);
      // Only a sine of exactly 0 counts as division by zero, as at u = 0; a tiny sine goes on to
      // the quotient and its range check.
      return sine == 0 ? Failed(FormulaFailure::kDivisionByZero) : Checked(std::cos(u) / sine);
    }
    case Operation::kArctan: return Checked(std::atan(u));
    case Operation::kExp: return Checked(std::exp(u));
    case Operation::kLn: return u <= 0 ? Failed(FormulaFailure::kLogOfNonPositive) : Checked(std::log(u));
    case Operation::kLg: return u <= 0 ? Failed(FormulaFailure::kLogOfNonPositive) : Checked(std::log10(u));
    case Operation::kAbs: return Checked(std::fabs(u));
    // At u = 0 this is 0, so the derivative of abs(x), which is sign(x), has the value 0 there.
    case Operation::kSign: return Checked(u > 0 ? 1 : u < 0 ? -1 : 0);
    default: return Failed(FormulaFailure::kBeyondRealType);  // no function: not made by the reader
  }
}

FormulaValue Power(Real base, Real exponent) {
  // A whole exponent passes: (-2)^3 is -8, while (-8)^0.5 fails here before std::pow could return
  // NaN. 0^0 passes both tests, and std::pow makes it 1.
  if (base < 0 && exponent != std::trunc(exponent)) return Failed(FormulaFailure::kPowerOfNegative);
  if (base == 0 && exponent < 0) return Failed(FormulaFailure::kDivisionByZero);
  return Checked(std::pow(base, exponent));
}

FormulaValue ApplyOperator(Operation operation, Real u, Real v) {
  switch (operation) {
    case Operation::kAdd: return Checked(u + v);
    case Operation::kSubtract: return Checked(u - v);
    case Operation::kMultiply: return Checked(u * v);
    case Operation::kDivide: return v == 0 ? Failed(FormulaFailure::kDivisionByZero) : Checked(u / v);
    // Only kPower is left for this branch, since Evaluate sends nothing but binary operations
    // here.
    default: return Power(u, v);
  }
}

FormulaValue Evaluate(const FormulaNode& node, Point at) {
  switch (node.operation) {
    case Operation::kNumber: return Checked(node.number);
    case Operation::kX: return Checked(at.x);
    case Operation::kY: return Checked(at.y);
    case Operation::kPi: return Checked(kFormulaPi);
    case Operation::kE: return Checked(std::exp(Real{1}));
    default: break;
  }
  // The leaves have returned above, so the node has at least a left operand.
  const FormulaValue left = Evaluate(*node.left, at);
  if (left.failure != FormulaFailure::kNone) return left;
  // This must come before the right operand is read: a node of one operand has a null right.
  if (!IsBinary(node.operation)) return ApplyFunction(node.operation, left.value);
  const FormulaValue right = Evaluate(*node.right, at);
  if (right.failure != FormulaFailure::kNone) return right;
  return ApplyOperator(node.operation, left.value, right.value);
}

}  // namespace

FormulaValue EvaluateFormula(const Formula& formula, Real x, Real y) { return Evaluate(*formula.Tree(), {x, y}); }

std::string_view FormulaFailureText(FormulaFailure failure) {
  switch (failure) {
    case FormulaFailure::kNone: return "";
    case FormulaFailure::kRootOfNegative: return "корень из отрицательного числа";
    case FormulaFailure::kLogOfNonPositive: return "логарифм числа, не большего нуля";
    case FormulaFailure::kDivisionByZero: return "деление на нуль";
    case FormulaFailure::kPowerOfNegative: return "дробная степень отрицательного числа";
    case FormulaFailure::kBeyondRealType: return "число вне диапазона";
  }
  // Reached only by a value outside the enumeration.
  return "";
}
