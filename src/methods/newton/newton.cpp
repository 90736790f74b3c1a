#include "methods/newton/newton.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "methods/newton/initial_guess_plot.h"
#include "methods/newton/newton_steps.h"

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

}  // namespace

void RunNewton() {
  std::vector<NewtonStep> iterations;
  SolveNewton(iterations);
  OfferNewtonSteps(iterations);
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
          PlotInitialGuess();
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

void SolveNewton(std::vector<NewtonStep>& iterations) {
  DrawNewtonTable();
  iterations = IterateNewton();
  const std::int16_t count = static_cast<std::int16_t>(iterations.size());
  const Real x = iterations.back().next;

  // No colour of their own: the results take the cyan of the button drawn last.
  MoveCursor(kResultColumn, kCountRow);
  WriteInteger(count);
  WriteTextLine("");
  MoveCursor(kResultColumn, kRootRow);
  WriteReal(x, 3, 10);
  WriteTextLine("");
  MoveCursor(kResultColumn, kResidualRow);
  WriteReal(NewtonResidual(x), 3, 10);
  WriteTextLine("");
}

std::vector<NewtonStep> IterateNewton() {
  std::vector<NewtonStep> iterations;
  Real x = kInitialApproximation;
  Real previousX;
  do {
    previousX = x;
    NewtonStep step = TakeNewtonStep(x);
    step.change = std::fabs(previousX - x);
    iterations.push_back(step);
  } while (!(iterations.back().change < kTolerance));
  return iterations;
}

Real NewtonResidual(Real x) { return std::sqrt(x) * 2 - std::cos((kPi * x) / 2); }

NewtonStep TakeNewtonStep(Real& x) {
  NewtonStep step;
  step.x = x;
  step.derivative = 1 / std::sqrt(x) + std::sin((kPi * x) / 2) * kHalfPi;
  step.f = NewtonResidual(x);
  x = x - step.f / step.derivative;
  step.next = x;
  return step;
}

void DrawNewtonTable() {
  // Row 8 holds the bar of the root sign over the x on row 9.
  DrawLine(8, kGreen, "             _                                     ");
  DrawLine(9, kGreen, "УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001          ");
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
