/*
 * Builds the Russian texts for a student's equation and for a failed iteration, and draws them on
 * the screen. The text functions only return strings, and the two drawing functions take their
 * words from them, so the report, which calls the same text functions, says what the screen says.
 * Fitting to the screen's width is left to the drawing functions, which keeps the returned texts
 * whole.
 */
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
    // The reason in why is read only for the two undefined kinds; the other texts ignore it.
    case Kind::kFunctionUndefined: return "F(X): " + UpperCase(FormulaFailureText(failure.why));
    case Kind::kDerivativeUndefined: return "F'(X): " + UpperCase(FormulaFailureText(failure.why));
    case Kind::kBeyondRealType: return "ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ";
    case Kind::kNoConvergence: return "НЕТ СХОДИМОСТИ ЗА " + std::to_string(kMostApproximations) + " ПРИБЛИЖЕНИЙ";
    // With no failure the text is empty, so callers test the kind before they show a message.
    case Kind::kNone: break;
  }
  return "";
}

std::string NewtonFailurePlace(std::int16_t approximation, Real x) {
  return "ПРИБЛИЖЕНИЕ " + std::to_string(approximation) + ": X = " + ShortRealText(x);
}

std::array<std::string, 3> VariantEquationLines(const NewtonEquation& equation) {
  return {"УРАВНЕНИЕ    " + equation.text + " = 0", "ПРОИЗВОДНАЯ  " + equation.derivativeText,
          "X0 = " + ShortRealText(equation.x0) + "  E = " + ShortRealText(equation.eps)};
}

void DrawVariantEquation(const NewtonEquation& equation) {
  const std::array<std::string, 3> lines = VariantEquationLines(equation);
  for (std::size_t at = 0; at < lines.size(); ++at) {
    DrawLine(8 + static_cast<int>(at), kGreen, FittedFromColumn(kLineColumn, lines[at]));
  }
}

void WriteNewtonFailure(const NewtonFailure& failure, std::int16_t approximation, Real x) {
  DrawLine(kWhatRow, kLightRed, ShadedMessageLine(NewtonFailureText(failure)));
  DrawLine(kWhereRow, kLightRed, CentredLine(NewtonFailurePlace(approximation, x)));
}
