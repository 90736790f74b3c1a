#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/real.h"

// Formulas a user types for the methods, f(x) or f(x, y): read once, evaluated at many points in the
// program's real type, differentiated exactly by x, and written back as text the screen can show.
//
// The language: numbers with a decimal point or comma and an optional exponent, the variables x and
// (where allowed) y, the constants pi and e, + - * / ^ with the usual precedence (^ binds to the right
// and before a unary minus: -x^2 is -(x^2)), parentheses, and the functions sqrt, sin, cos, tg or tan,
// ctg or cot, arctg or atan, exp, ln, lg or log10, abs, each with its argument in parentheses.
// Names are read in either case; blanks may stand anywhere between the parts.

struct FormulaNode;

// A formula that has been read. Copies share the same tree, which is never changed.
class Formula {
 public:
  Formula();  // the formula 0
  explicit Formula(std::shared_ptr<const FormulaNode> root);
  const std::shared_ptr<const FormulaNode>& Tree() const { return root_; }

 private:
  std::shared_ptr<const FormulaNode> root_;
};

enum class FormulaVariables { kX, kXAndY };

// Reads text as a formula in the variables allowed. On a text that is not one, false, the formula
// untouched, and a refusal that says what is wrong and at which position (1 for the first character),
// as "нет закрывающей скобки: позиция 7".
bool ParseFormula(std::string_view text, FormulaVariables variables, Formula& formula, std::string& refusal);

// Why a formula has no value at a point.
enum class FormulaFailure {
  kNone,
  kRootOfNegative,    // sqrt of a negative number
  kLogOfNonPositive,  // ln or lg of 0 or of a negative number
  kDivisionByZero,    // a quotient, ctg or a negative power with 0 beneath it
  kPowerOfNegative,   // a negative number to a power that is not a whole number
  kBeyondRealType,    // a value beyond the real type's range (kRealMax), as exp(1000) or tg(pi/2)
};

// The value at (x, y), or failure other than kNone and value untouched.
struct FormulaValue {
  Real value = 0;
  FormulaFailure failure = FormulaFailure::kNone;
};
FormulaValue EvaluateFormula(const Formula& formula, Real x, Real y = 0);

// The failure as the screen names it, "корень из отрицательного числа" and so on; "" for kNone.
std::string_view FormulaFailureText(FormulaFailure failure);

// The exact derivative by x, simplified (no 0 terms, no factors of 1, constants folded).
Formula DifferentiateByX(const Formula& formula);

// The shortest text that ParseFormula reads back as the same number: "0.1", "1250", "1e-06". Up to 17
// digits, so that a formula's text, a link or a printed variant reads back as the same; the screens'
// results and settings keep the console's 11 digits with ShortRealText instead.
std::string FormulaNumberText(Real number);

// The formula as text in the language above, with as few parentheses as its meaning needs: what
// ParseFormula reads back into a formula of the same values. Only characters the PC's code page
// holds. A derivative of abs holds sign(u), which only derivatives have.
std::string FormulaText(const Formula& formula);
