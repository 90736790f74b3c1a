// The derivative by x, built with the rules of differentiation from the formula's tree. The
// constructors below simplify as they build, so that the derivative of 3*x is 3, not 0*x+3*1; they
// fold only numbers written as numbers, so pi and e stay names on the screen.

#include <utility>

#include "formula/formula.h"
#include "formula/formula_node.h"

namespace {

using Operation = FormulaOperation;

bool IsNumber(const FormulaTree& tree, Real number) {
  return tree->operation == Operation::kNumber && tree->number == number;
}
bool IsNumber(const FormulaTree& tree) { return tree->operation == Operation::kNumber; }

// Whether the tree holds x anywhere: without x it is a constant for the derivative.
bool HoldsX(const FormulaTree& tree) {
  if (tree->operation == Operation::kX) return true;
  return (tree->left && HoldsX(tree->left)) || (tree->right && HoldsX(tree->right));
}

// A number folded from two, where it stays within the real type.
FormulaTree Folded(Real value, Operation operation, FormulaTree left, FormulaTree right) {
  if (WithinRealType(value)) return MakeNumber(value);
  return MakeBinary(operation, std::move(left), std::move(right));
}

FormulaTree Negated(FormulaTree a) {
  if (IsNumber(a)) return MakeNumber(-a->number);
  if (a->operation == Operation::kNegate) return a->left;
  return MakeUnary(Operation::kNegate, std::move(a));
}

FormulaTree Sum(FormulaTree a, FormulaTree b) {
  if (IsNumber(a, 0)) return b;
  if (IsNumber(b, 0)) return a;
  if (IsNumber(a) && IsNumber(b)) return Folded(a->number + b->number, Operation::kAdd, a, b);
  // a + (−b) and a − b are the same number.
  if (b->operation == Operation::kNegate) return MakeBinary(Operation::kSubtract, std::move(a), b->left);
  return MakeBinary(Operation::kAdd, std::move(a), std::move(b));
}

FormulaTree Difference(FormulaTree a, FormulaTree b) {
  if (IsNumber(b, 0)) return a;
  if (IsNumber(a, 0)) return Negated(std::move(b));
  if (IsNumber(a) && IsNumber(b)) return Folded(a->number - b->number, Operation::kSubtract, a, b);
  if (b->operation == Operation::kNegate) return MakeBinary(Operation::kAdd, std::move(a), b->left);
  return MakeBinary(Operation::kSubtract, std::move(a), std::move(b));
}

FormulaTree Quotient(FormulaTree a, FormulaTree b);

FormulaTree Product(FormulaTree a, FormulaTree b) {
  if (IsNumber(a, 0) || IsNumber(b, 0)) return MakeNumber(0);
  if (IsNumber(a, 1)) return b;
  if (IsNumber(b, 1)) return a;
  if (IsNumber(a, -1)) return Negated(std::move(b));
  if (IsNumber(b, -1)) return Negated(std::move(a));
  if (IsNumber(a) && IsNumber(b)) return Folded(a->number * b->number, Operation::kMultiply, a, b);
  // A number leads: 2*cos(2*x), not cos(2*x)*2.
  if (IsNumber(b)) std::swap(a, b);
  if (a->operation == Operation::kNegate) return Negated(Product(a->left, std::move(b)));
  if (b->operation == Operation::kNegate) return Negated(Product(std::move(a), b->left));
  if (b->operation == Operation::kDivide) return Quotient(Product(std::move(a), b->left), b->right);
  return MakeBinary(Operation::kMultiply, std::move(a), std::move(b));
}

FormulaTree Quotient(FormulaTree a, FormulaTree b) {
  if (IsNumber(a, 0)) return MakeNumber(0);
  if (IsNumber(b, 1)) return a;
  if (IsNumber(a) && IsNumber(b) && b->number != 0) return Folded(a->number / b->number, Operation::kDivide, a, b);
  if (a->operation == Operation::kNegate) return Negated(Quotient(a->left, std::move(b)));
  return MakeBinary(Operation::kDivide, std::move(a), std::move(b));
}

FormulaTree Power(FormulaTree base, FormulaTree exponent) {
  if (IsNumber(exponent, 1)) return base;
  if (IsNumber(exponent, 0)) return MakeNumber(1);
  return MakeBinary(Operation::kPower, std::move(base), std::move(exponent));
}

FormulaTree Call(Operation function, FormulaTree argument) { return MakeUnary(function, std::move(argument)); }

FormulaTree Derivative(const FormulaTree& f);

// (u^v)' for an exponent without x: v·u^(v−1)·u′; for a base without x: u^v·ln(u)·v′ (e^v·v′ for
// the base e); otherwise u^v·(v′·ln(u) + v·u′/u).
FormulaTree PowerDerivative(const FormulaTree& u, const FormulaTree& v) {
  if (!HoldsX(v)) return Product(Product(v, Power(u, Difference(v, MakeNumber(1)))), Derivative(u));
  FormulaTree power = MakeBinary(Operation::kPower, u, v);
  if (u->operation == Operation::kE) return Product(power, Derivative(v));
  if (!HoldsX(u)) return Product(Product(power, Call(Operation::kLn, u)), Derivative(v));
  return Product(power, Sum(Product(Derivative(v), Call(Operation::kLn, u)), Quotient(Product(v, Derivative(u)), u)));
}

// (f(u))' = f′(u)·u′
FormulaTree FunctionDerivative(Operation function, const FormulaTree& u) {
  const FormulaTree du = Derivative(u);
  const FormulaTree two = MakeNumber(2);
  switch (function) {
    case Operation::kNegate: return Negated(du);
    case Operation::kSqrt: return Quotient(du, Product(two, Call(Operation::kSqrt, u)));
    case Operation::kSin: return Product(Call(Operation::kCos, u), du);
    case Operation::kCos: return Negated(Product(Call(Operation::kSin, u), du));
    case Operation::kTan: return Quotient(du, Power(Call(Operation::kCos, u), two));
    case Operation::kCot: return Negated(Quotient(du, Power(Call(Operation::kSin, u), two)));
    case Operation::kArctan: return Quotient(du, Sum(MakeNumber(1), Power(u, two)));
    case Operation::kExp: return Product(Call(Operation::kExp, u), du);
    case Operation::kLn: return Quotient(du, u);
    case Operation::kLg: return Quotient(du, Product(u, Call(Operation::kLn, MakeNumber(10))));
    case Operation::kAbs: return Product(Call(Operation::kSign, u), du);
    default: return MakeNumber(0);  // sign, constant wherever it has a derivative
  }
}

FormulaTree Derivative(const FormulaTree& f) {
  if (!HoldsX(f)) return MakeNumber(0);
  const FormulaTree& u = f->left;
  const FormulaTree& v = f->right;
  switch (f->operation) {
    case Operation::kX: return MakeNumber(1);
    case Operation::kAdd: return Sum(Derivative(u), Derivative(v));
    case Operation::kSubtract: return Difference(Derivative(u), Derivative(v));
    case Operation::kMultiply: return Sum(Product(Derivative(u), v), Product(u, Derivative(v)));
    case Operation::kDivide:
      if (!HoldsX(v)) return Quotient(Derivative(u), v);
      return Quotient(Difference(Product(Derivative(u), v), Product(u, Derivative(v))), Power(v, MakeNumber(2)));
    case Operation::kPower: return PowerDerivative(u, v);
    default: return FunctionDerivative(f->operation, u);
  }
}

}  // namespace

Formula DifferentiateByX(const Formula& formula) { return Formula(Derivative(formula.Tree())); }
