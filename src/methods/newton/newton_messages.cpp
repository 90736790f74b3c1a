#include "methods/newton/newton_messages.h"

#include <string>

#include "console/console.h"
#include "console/real_format.h"
#include "method_frame/screen_lines.h"

namespace {

constexpr int kWhatRow = 19;
constexpr int kWhereRow = 20;

}  // namespace

std::string NewtonFailureText(const NewtonFailure& failure) {
  using Kind = NewtonFailure::Kind;
  switch (failure.kind) {
    case Kind::kZeroDerivative: return "ПРОИЗВОДНАЯ РАВНА НУЛЮ";
    case Kind::kFunctionUndefined: return "F(X): " + UpperCase(FormulaFailureText(failure.why));
    case Kind::kDerivativeUndefined: return "F'(X): " + UpperCase(FormulaFailureText(failure.why));
    case Kind::kBeyondRealType: return "ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ";
    case Kind::kNoConvergence: return "НЕТ СХОДИМОСТИ ЗА " + std::to_string(kMostApproximations) + " ПРИБЛИЖЕНИЙ";
    case Kind::kNone: break;
  }
  return "";
}

void DrawVariantEquation(const NewtonEquation& equation) {
  DrawLine(8, kGreen, FittedFromColumn(kLineColumn, "УРАВНЕНИЕ    " + equation.text + " = 0"));
  DrawLine(9, kGreen, FittedFromColumn(kLineColumn, "ПРОИЗВОДНАЯ  " + equation.derivativeText));
  DrawLine(10, kGreen, "X0 = " + ShortRealText(equation.x0) + "  E = " + ShortRealText(equation.eps));
}

void WriteNewtonFailure(const NewtonFailure& failure, std::int16_t approximation, Real x) {
  DrawLine(kWhatRow, kLightRed, ShadedMessageLine(NewtonFailureText(failure)));
  DrawLine(kWhereRow, kLightRed,
           CentredLine("ПРИБЛИЖЕНИЕ " + std::to_string(approximation) + ": X = " + ShortRealText(x)));
}
