/*
 * Checks the formula language from end to end: text is parsed into a Formula, evaluated at x and
 * y, differentiated by x and written back as text. Parsed and ValueOf serve the cases that must
 * succeed and report an unexpected refusal or failure along with the formula. A refusal belongs to
 * the text and is a message with a position; a failure belongs to the values and comes as a
 * FormulaFailure beside the number. Derivatives are checked by their text, against a closed form
 * and against a difference quotient.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/real_format.h"
#include "formula/formula.h"

namespace {

Formula Parsed(const std::string& text, FormulaVariables variables = FormulaVariables::kXAndY) {
  Formula formula;
  std::string refusal;
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
  // refusal the test goes on with the default formula, so the first message is the one to read.
  EXPECT_TRUE(ParseFormula(text, variables, formula, refusal)) << text << ": " << refusal;
  return formula;
}

Real ValueOf(const std::string& text, Real x, Real y = 0) {
  const FormulaValue value = EvaluateFormula(Parsed(text), x, y);
  // Checked here so that a number accompanying a failure does not pass for a result.
  EXPECT_EQ(value.failure, FormulaFailure::kNone) << text;
  return value.value;
}

// The rows on grouping give another number if grouped the other way: 2^3^2 is 2^9 = 512 rather
// than 8^2 = 64, and 10-4-3 is 3 rather than 9. The row for ctg(pi/4) spells out the language's
// own pi, which is slightly less than the true one.
TEST(Formula, ValuesFollowPrecedenceAndTheRealType) {
  struct Case {
    const char* text;
    Real x, y, value;
  } cases[] = {
      {"1+2*3", 0, 0, 7},
      {"(1+2)*3", 0, 0, 9},
      {"2^3^2", 0, 0, 512},  // ^ groups from the right
      {"-x^2", 3, 0, -9},    // and binds before the sign
      {"2^-1", 0, 0, 0.5},
      {"x--1", 1, 0, 2},
      {"2*-x", 4, 0, -8},
      {"8/2/2", 0, 0, 2},  // / groups from the left
      {"10-4-3", 0, 0, 3},
      {"0,5+1.25", 0, 0, 1.75},  // a decimal comma or point
      {".5+5.", 0, 0, 5.5},
      {"1e-3*1E+3", 0, 0, 1},
      {"x*y/2", 0.5, 3, 0.75},
      {"  SIN ( pi / 2 ) + Cos(0)", 0, 0, 2},  // blanks, names in either case
      {"tg(0)+tan(0)+arctg(1)*4-atan(1)*4", 0, 0, 0},
      {"ctg(pi/4)", 0, 0, 1 / std::tan(3.1415926535883 / 4)},
      {"cot(1)", 0, 0, std::cos(1.0) / std::sin(1.0)},
      {"exp(1)-e", 0, 0, 0},
      {"ln(e^2)", 0, 0, 2},
      {"lg(1000)+log10(0.01)", 0, 0, 1},
      {"abs(-2.5)+sqrt(16)", 0, 0, 6.5},
      {"(-2)^3", 0, 0, -8},
      {"x^0.5", 2.25, 0, 1.5},
      {"1e-200", 0, 0, 0},  // below the real type's smallest: 0, as typed numbers
  };
  // Allows four units in the last place. Next to 0 such units are vanishingly small, so exp(1)-e
  // has to cancel exactly, and 1e-200 has to become a true 0.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ValueOf(c.text, c.x, c.y), c.value) << c.text;
}

// The PC's own equation, written in the language, gives the PC's own numbers to the last bit.
TEST(Formula, ThePcEquationGivesThePcNumbers) {
  const Formula f = Parsed("2*sqrt(x)-cos(pi*x/2)", FormulaVariables::kX);
  const Formula derivative = DifferentiateByX(f);
  // About 1.5e-12 below the true pi. At x = 1 the cosine of half of it is near 7.5e-13, which is
  // large enough to break the exact comparison if the library's pi were used instead.
  const Real pcPi = 3.1415926535883;
  for (const Real x : {0.2, 0.2208083536, 0.5, 1.0}) {
    EXPECT_EQ(EvaluateFormula(f, x).value, std::sqrt(x) * 2 - std::cos((pcPi * x) / 2)) << x;
    // Near rather than equal: the derivative is worked out as 2/(2*sqrt(x))+sin(pi*x/2)*pi/2,
    // whose steps round differently from this closed form.
    EXPECT_NEAR(EvaluateFormula(derivative, x).value, 1 / std::sqrt(x) + std::sin((pcPi * x) / 2) * pcPi / 2, 1e-14);
  }
}

// Positions count characters from 1, so a missing bracket in the six characters of sqrt(x is
// reported at 7, just past the end. Names are read whole, which makes sinx one unknown name, and
// 2e is a number followed by a name because no exponent digits follow. sign is refused as input
// although FormulaText writes it in the derivative of abs.
TEST(Formula, RefusalsSayWhatAndWhere) {
  struct Case {
    const char* text;
    FormulaVariables variables;
    const char* refusal;
  } cases[] = {
      {"sqrt(x", FormulaVariables::kX, "нет закрывающей скобки: позиция 7"},
      {"(x+1)*(x-1", FormulaVariables::kX, "нет закрывающей скобки: позиция 11"},
      {"x+1)", FormulaVariables::kX, "лишняя закрывающая скобка: позиция 4"},
      {"", FormulaVariables::kX, "нет формулы: позиция 1"},
      {"   ", FormulaVariables::kX, "нет формулы: позиция 1"},
      {"x+", FormulaVariables::kX, "формула не закончена: позиция 3"},
      {"2*(", FormulaVariables::kX, "формула не закончена: позиция 4"},
      {"()", FormulaVariables::kX, "нет числа или имени перед скобкой: позиция 2"},
      {"x*y", FormulaVariables::kX, "неизвестное имя y: позиция 3"},
      {"sinx", FormulaVariables::kX, "неизвестное имя sinx: позиция 1"},
      {"sign(x)", FormulaVariables::kX, "неизвестное имя sign: позиция 1"},
      {"sin x", FormulaVariables::kX, "после sin нужна скобка: позиция 5"},
      {"2x", FormulaVariables::kX, "нет знака действия: позиция 2"},
      {"2e", FormulaVariables::kX, "нет знака действия: позиция 2"},
      {"1.5.2", FormulaVariables::kX, "нет знака действия: позиция 4"},
      {"(x)(x)", FormulaVariables::kX, "нет знака действия: позиция 4"},
      {"x $ 1", FormulaVariables::kX, "непонятный знак: позиция 3"},
      {"+x", FormulaVariables::kX, "здесь нужно число, имя или скобка: позиция 1"},
      {"x**2", FormulaVariables::kX, "здесь нужно число, имя или скобка: позиция 3"},
      {"ё+x", FormulaVariables::kX, "здесь нужно число, имя или скобка: позиция 1"},  // a character, not a byte
      {"x+ё", FormulaVariables::kX, "здесь нужно число, имя или скобка: позиция 3"},
      {",", FormulaVariables::kX, "неверное число: позиция 1"},
      {"1e999", FormulaVariables::kX, "число вне диапазона: позиция 1"},
      {"x+1e39", FormulaVariables::kX, "число вне диапазона: позиция 3"},
  };
  for (const Case& c : cases) {
    // Starts from a formula of known value, so that any change made by a refused parse would show.
    Formula formula = Parsed("7", FormulaVariables::kX);
    std::string refusal;
    EXPECT_FALSE(ParseFormula(c.text, c.variables, formula, refusal)) << c.text;
    EXPECT_EQ(refusal, c.refusal) << c.text;
    // A refused text must leave the caller's earlier formula in place.
    EXPECT_EQ(EvaluateFormula(formula, 0).value, 7) << "untouched: " << c.text;
  }
}

TEST(Formula, LongerThanATypedLineIsRefused) {
  // One character and then two at a time gives odd lengths, so the loop stops at exactly 255 and
  // the next "+x" makes 257.
  std::string text = "x";
  while (text.size() < 255) text += "+x";  // 255 characters: read
  Formula formula;
  std::string refusal;
  EXPECT_TRUE(ParseFormula(text.substr(0, 255), FormulaVariables::kX, formula, refusal));
  EXPECT_FALSE(ParseFormula(text + "+x", FormulaVariables::kX, formula, refusal));
  // The position is that of the first character over the limit, not the end of the text.
  EXPECT_EQ(refusal, "формула длиннее 255 знаков: позиция 256");
}

// These texts parse well and fail just at the given x: 1/x is refused by no rule of the language,
// but has no value at 0. The limit on size is the 48-bit real's, so 10^39 fails while a double
// could still hold it.
TEST(Formula, FailuresSayWhichAndNeverGiveNanOrInfinity) {
  struct Case {
    const char* text;
    Real x;
    FormulaFailure failure;
  } cases[] = {
      {"sqrt(x)", -1, FormulaFailure::kRootOfNegative},
      {"ln(x)", 0, FormulaFailure::kLogOfNonPositive},
      {"lg(x)", -2, FormulaFailure::kLogOfNonPositive},
      {"1/x", 0, FormulaFailure::kDivisionByZero},
      {"ctg(x)", 0, FormulaFailure::kDivisionByZero},
      {"x^-1", 0, FormulaFailure::kDivisionByZero},
      {"x^0.5", -4, FormulaFailure::kPowerOfNegative},
      {"exp(x)", 1000, FormulaFailure::kBeyondRealType},
      {"x*x", 1e20, FormulaFailure::kBeyondRealType},  // beyond the 48-bit real, though a double holds it
      {"10^x", 39, FormulaFailure::kBeyondRealType},
      {"1+sqrt(x)*0", -1, FormulaFailure::kRootOfNegative},  // the failure of a part is the whole's
  };
  for (const Case& c : cases) {
    const FormulaValue value = EvaluateFormula(Parsed(c.text), c.x);
    EXPECT_EQ(value.failure, c.failure) << c.text;
    EXPECT_FALSE(FormulaFailureText(c.failure).empty());
  }
  EXPECT_EQ(FormulaFailureText(FormulaFailure::kRootOfNegative), "корень из отрицательного числа");
  EXPECT_EQ(FormulaFailureText(FormulaFailure::kDivisionByZero), "деление на нуль");
  // No failure has an empty text, while the kinds in the table must each have words to show.
  EXPECT_EQ(FormulaFailureText(FormulaFailure::kNone), "");
}

// Pins the exact form, including what is left unreduced: x^2-2 loses its factor 1 and its 0 and
// becomes 2*x, but x/x and x+1-x stay as they are. A new simplification rule would need these
// strings changed with it.
TEST(Formula, DerivativesAreExactAndWrittenSimply) {
  struct Case {
    const char* text;
    const char* derivative;
  } cases[] = {
      {"3*x+2", "3"},
      {"x^2-2", "2*x"},
      {"x^3-2*x-5", "3*x^2-2"},
      {"cos(x)-x", "-sin(x)-1"},
      {"sin(2*x)", "2*cos(2*x)"},
      {"2*sqrt(x)-cos(pi*x/2)", "2/(2*sqrt(x))+sin(pi*x/2)*pi/2"},
      {"exp(-x)", "-exp(-x)"},
      {"e^x", "e^x"},
      {"2^x", "2^x*ln(2)"},
      {"x^x", "x^x*(ln(x)+x/x)"},
      {"ln(x)", "1/x"},
      {"lg(x)", "1/(x*ln(10))"},
      {"tg(x)", "1/cos(x)^2"},
      {"ctg(x)", "-(1/sin(x)^2)"},
      {"arctg(x)", "1/(1+x^2)"},
      {"abs(x-1)", "sign(x-1)"},
      {"1/x", "-1/x^2"},
      {"x/(x+1)", "(x+1-x)/(x+1)^2"},
      {"pi*e", "0"},
      {"-x", "-1"},
  };
  for (const Case& c : cases) {
    const Formula f = Parsed(c.text, FormulaVariables::kX);
    // Compares text, so a mismatch can come from the differentiation or from the writing.
    EXPECT_EQ(FormulaText(DifferentiateByX(f)), c.derivative) << c.text;
  }
}

// Against the central difference, on a few points inside each domain.
TEST(Formula, DerivativesAgreeWithTheDifferenceQuotient) {
  const char* formulas[] = {"x^3-2*x-5",     "cos(x)-x",           "2*sqrt(x)-cos(pi*x/2)", "x^x",
                            "exp(sin(x))/x", "ln(x^2+1)*arctg(x)", "tg(x/3)-ctg(x)",        "lg(x)*abs(x-3)",
                            "(x+1)^(1/x)",   "2^x-x^2.5",          "-sqrt(1+x)^-2"};
  for (const char* text : formulas) {
    const Formula f = Parsed(text, FormulaVariables::kX);
    const Formula derivative = DifferentiateByX(f);
    // Positive for the roots, logarithms and x^x, clear of the corner of abs(x-3) at 3, and short
    // of the pole of ctg(x) at pi.
    for (const Real x : {0.4, 1.1, 2.3}) {
      // Small enough for the quotient's own error, which shrinks with h squared, yet not so small
      // that the rounding of two close values, divided by 2h, takes over.
      const Real h = 1e-6;
      const Real estimate = (EvaluateFormula(f, x + h).value - EvaluateFormula(f, x - h).value) / (2 * h);
      const FormulaValue exact = EvaluateFormula(derivative, x);
      // Stops here because the number beside a failure is no derivative to compare.
      ASSERT_EQ(exact.failure, FormulaFailure::kNone) << text << " at " << x;
      // The tolerance grows with the slope: an estimate of 9 allows 1e-5, one near 0 allows 1e-6.
      EXPECT_NEAR(exact.value, estimate, 1e-6 * (1 + std::fabs(estimate))) << text << " at " << x;
    }
  }
}

// The text reads back as a formula of the same values, with only the parentheses it needs.
TEST(Formula, TextReadsBack) {
  // Parentheses go where grouping gives the same result without them: 2^(3^2) becomes 2^3^2, but
  // (2^3)^2 keeps its pair, or 64 would turn into 512. Spellings are unified too, with TAN written
  // as tg, Log10 as lg and a decimal comma as a point.
  struct Case {
    const char* text;
    const char* written;
  } cases[] = {
      {"((x))", "x"},
      {"x - (y + 1)", "x-(y+1)"},
      {"(x - y) + 1", "x-y+1"},
      {"x/(y*2)", "x/(y*2)"},
      {"(x/y)*2", "x/y*2"},
      {"(2^3)^2", "(2^3)^2"},
      {"2^(3^2)", "2^3^2"},
      {"(-x)^2", "(-x)^2"},
      {"-(x^2)", "-x^2"},
      {"-(x*2)", "-(x*2)"},
      {"x*(-y)", "x*(-y)"},
      {"0,25*TAN(x)+Log10(y)", "0.25*tg(x)+lg(y)"},
      {"1e-6+1.5e10", "1e-06+15000000000"},
      {"0.1+0.0001+12.5e2+1e15", "0.1+0.0001+1250+1e+15"},
  };
  for (const Case& c : cases) {
    const Formula f = Parsed(c.text);
    const std::string written = FormulaText(f);
    EXPECT_EQ(written, c.written) << c.text;
    const Formula back = Parsed(written);
    // Equal to the last bit, which also needs the numbers written without loss. x and y differ, so
    // exchanged names would show, and y is positive for lg(y).
    EXPECT_EQ(EvaluateFormula(back, 0.7, 1.3).value, EvaluateFormula(f, 0.7, 1.3).value) << c.text;
  }
}

// The two number texts part where a real needs more than the console's 11 digits: the screens show
// those, a formula's or a link's text reads back as the very same real.
TEST(Formula, NumberTextsAreTheScreensDigitsOrTheExactReal) {
  // The sum 0.1 + 0.2 is a double slightly above the one nearest 0.3: eleven digits hide that,
  // seventeen keep it. The exponent's form differs as well, -1e-6 on the screen against -1e-06.
  struct Case {
    Real number;
    const char* onScreen;
    const char* exact;
  } cases[] = {
      {0.1, "0.1", "0.1"},
      {0.1 + 0.2, "0.3", "0.30000000000000004"},
      {std::sqrt(2.0), "1.4142135624", "1.4142135623730951"},
      {-1e-6, "-1e-6", "-1e-06"},
      {1250, "1250", "1250"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortRealText(c.number), c.onScreen);
    EXPECT_EQ(FormulaNumberText(c.number), c.exact);
    // Reading the exact text back must give the identical double, so no tolerance is allowed.
    EXPECT_EQ(std::strtod(FormulaNumberText(c.number).c_str(), nullptr), c.number) << c.exact;
  }
}

}  // namespace
