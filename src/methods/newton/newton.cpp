#include "methods/newton/newton.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "method_frame/shown_numbers.h"
#include "methods/newton/function_plot.h"
#include "methods/newton/newton_messages.h"
#include "methods/newton/newton_steps.h"
#include "methods/own_variant/variant_screen.h"

namespace {

constexpr std::string_view kInitialGuessButton = "░░░▒▒▒   НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ   ▒▒▒░░░";
constexpr int kInitialGuessButtonRow = 21;  // hit on the 0-based MouseRow 20

constexpr std::string_view kTableRule = "├───────────────────┼─────────────────────────────┤";

// The results stand in the table's right-hand cell, on these rows.
constexpr int kResultColumn = 40;
constexpr int kCountRow = 13;
constexpr int kRootRow = 15;
constexpr int kResidualRow = 17;

bool OnButton(int row) { return InLineColumns(MouseCol) && MouseRow == row - 1; }

void WriteResults(std::int16_t count, Real x, Real residual) {
  // No colour of their own: the results take the cyan of the button drawn last.
  MoveCursor(kResultColumn, kCountRow);
  WriteInteger(count);
  WriteTextLine("");
  MoveCursor(kResultColumn, kRootRow);
  WriteText(FittedReal(x, 10, kNewtonResultRoom));
  WriteTextLine("");
  MoveCursor(kResultColumn, kResidualRow);
  WriteText(FittedReal(residual, 10, kNewtonResultRoom));
  WriteTextLine("");
}

// The value of a function of the equation, or the failure that says it has none.
NewtonFailure ValueOf(const std::function<FormulaValue(Real)>& function, Real x, NewtonFailure::Kind undefined,
                      Real& value) {
  const FormulaValue result = function(x);
  if (result.failure == FormulaFailure::kBeyondRealType) return {NewtonFailure::Kind::kBeyondRealType};
  if (result.failure != FormulaFailure::kNone) return {undefined, result.failure};
  if (!WithinRealType(result.value)) return {NewtonFailure::Kind::kBeyondRealType};
  value = result.value;
  return {};
}

}  // namespace

NewtonEquation PcNewtonEquation() {
  NewtonEquation equation;
  equation.f = [](Real x) { return FormulaValue{NewtonResidual(x)}; };
  equation.derivative = [](Real x) { return FormulaValue{1 / std::sqrt(x) + std::sin((kPi * x) / 2) * kHalfPi}; };
  return equation;
}

void RunNewton() {
  do {
    RunNewtonScreen();
  } while (ReopenWithNewVariant(kNewtonTitle));
}

void RunNewtonScreen() {
  const NewtonEquation equation = CurrentNewtonEquation();
  std::vector<NewtonStep> iterations;
  SolveNewton(iterations, equation);
  SetScreenKeys({VariantKey(VariantMethod::kNewton, kNewtonTitle)});
  OfferNewtonSteps(equation, iterations);
  bool done = false;
  bool left = false;
  bool right = false;
  while (!done) {
    ReadMouse(MouseCol, MouseRow, left, right);
    ConvertToCells(MouseCol, MouseRow);
    if (OnButton(kReturnButtonRow)) {
      // The initial-approximation button keeps the colour of the previous pass.
      DrawLine(kReturnButtonRow, kYellow, kReturnButton);
      HideMouse();
      if (left) {
        done = true;
        PlayButtonClick();
      }
    } else {
      if (OnButton(kInitialGuessButtonRow)) {
        // The pointer stays visible on this button.
        DrawLine(kInitialGuessButtonRow, kYellow, kInitialGuessButton);
        if (left) {
          done = true;
          PlayButtonClick();
          PlotNewtonGraph(equation);
          // Leaving graphics mode brings the BIOS's blinking cursor back at the top left of the text
          // screen, which the Newton screen then draws over: hidden again here, as at start-up.
          HideTextCursor();
        }
      } else {
        DrawLine(kInitialGuessButtonRow, kCyan, kInitialGuessButton);
      }
      DrawLine(kReturnButtonRow, kRed, kReturnButton);
      ShowMouse();
    }
  }
}

void SolveNewton(std::vector<NewtonStep>& iterations, const NewtonEquation& equation) {
  DrawNewtonTable(equation);
  iterations = IterateNewton(equation);
  const NewtonOutcome outcome = NewtonOutcomeOf(iterations, equation);
  if (outcome.failure.kind != NewtonFailure::Kind::kNone) {
    WriteNewtonFailure(outcome.failure, outcome.approximation, outcome.x);
  } else {
    WriteResults(outcome.approximation, outcome.x, outcome.residual);
  }
}

NewtonOutcome NewtonOutcomeOf(const std::vector<NewtonStep>& iterations, const NewtonEquation& equation) {
  const NewtonStep& last = iterations.back();
  const std::int16_t count = static_cast<std::int16_t>(iterations.size());
  if (last.failure.kind == NewtonFailure::Kind::kNoConvergence) return {last.failure, count, last.next};
  // A step that could not be taken failed from the approximation before it.
  if (last.failure.kind != NewtonFailure::Kind::kNone) {
    return {last.failure, static_cast<std::int16_t>(count - 1), last.x};
  }
  NewtonOutcome outcome{{}, count, last.next};
  outcome.failure = ValueOf(equation.f, outcome.x, NewtonFailure::Kind::kFunctionUndefined, outcome.residual);
  return outcome;
}

std::vector<NewtonStep> IterateNewton(const NewtonEquation& equation) {
  std::vector<NewtonStep> iterations;
  Real x = equation.x0;
  Real previousX;
  do {
    previousX = x;
    NewtonStep step = TakeNewtonStep(x, equation);
    step.change = std::fabs(previousX - x);
    iterations.push_back(step);
    if (step.failure.kind != NewtonFailure::Kind::kNone) break;
    if (iterations.size() == kMostApproximations && !(step.change < equation.eps)) {
      iterations.back().failure.kind = NewtonFailure::Kind::kNoConvergence;
      break;
    }
  } while (!(iterations.back().change < equation.eps));
  return iterations;
}

Real NewtonResidual(Real x) { return std::sqrt(x) * 2 - std::cos((kPi * x) / 2); }

NewtonStep TakeNewtonStep(Real& x, const NewtonEquation& equation) {
  NewtonStep step;
  step.x = x;
  step.next = x;
  // f first: where f itself has no value, that is what the student is told, not its derivative's failure.
  step.failure = ValueOf(equation.f, x, NewtonFailure::Kind::kFunctionUndefined, step.f);
  if (step.failure.kind != NewtonFailure::Kind::kNone) return step;
  step.failure = ValueOf(equation.derivative, x, NewtonFailure::Kind::kDerivativeUndefined, step.derivative);
  if (step.failure.kind != NewtonFailure::Kind::kNone) return step;
  if (step.derivative == 0) {
    step.failure.kind = NewtonFailure::Kind::kZeroDerivative;
    return step;
  }
  const Real next = x - step.f / step.derivative;
  if (!WithinRealType(next)) {
    step.failure.kind = NewtonFailure::Kind::kBeyondRealType;
    return step;
  }
  x = next;
  step.next = x;
  return step;
}

void DrawNewtonTable(const NewtonEquation& equation) {
  if (equation.text.empty()) {
    // Row 8 holds the bar of the root sign over the x on row 9.
    DrawLine(8, kGreen, "             _                                     ");
    DrawLine(9, kGreen, "УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001          ");
  } else {
    DrawVariantEquation(equation);
  }
  DrawLine(11, kGreen, "░░░▒▒▒▒▒▒▒▒▒▒▒       РЕШЕНИЕ       ▒▒▒▒▒▒▒▒▒▒▒▒▒░░░");
  DrawLine(12, kGreen, "┌───────────────────┬─────────────────────────────┐");
  DrawLine(kCountRow, kGreen, "│ ЧИСЛО ПРИБЛИЖЕНИЙ │                             │");
  DrawLine(14, kGreen, kTableRule);
  DrawLine(kRootRow, kGreen, "│ КОРЕНЬ УРАВНЕНИЯ  │                             │");
  DrawLine(16, kGreen, kTableRule);
  DrawLine(kResidualRow, kGreen, "│ НЕВЯЗКА           │                             │");
  DrawLine(18, kGreen, "└───────────────────┴─────────────────────────────┘");
  DrawLine(kInitialGuessButtonRow, kCyan, kInitialGuessButton);
  SetKeyTargets({kInitialGuessButtonRow, kReturnButtonRow}, kReturnButtonRow);
}
