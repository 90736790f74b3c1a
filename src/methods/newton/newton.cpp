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

namespace {

constexpr std::string_view kInitialGuessButton = "░░░▒▒▒   НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ   ▒▒▒░░░";
constexpr int kInitialGuessButtonRow = 21;  // hit on the 0-based MouseRow 20

constexpr std::string_view kTableRule = "├───────────────────┼─────────────────────────────┤";

// The results stand in the table's right-hand cell, on these rows.
constexpr int kResultColumn = 40;
constexpr int kCountRow = 13;
constexpr int kRootRow = 15;
constexpr int kResidualRow = 17;

// f(x) = 2√x − cos(πx/2), in this order of operations.
Real Residual(Real x) { return std::sqrt(x) * 2 - std::cos((kPi * x) / 2); }

bool OnButton(int row) { return InLineColumns(MouseCol) && MouseRow == row - 1; }

}  // namespace

void RunNewton() {
  SolveNewton();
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

void SolveNewton() {
  DrawNewtonTable();
  const Real initialApproximation = 0.2;
  const Real tolerance = 0.0001;
  Real x = initialApproximation;
  Real previousX;
  std::int16_t count = 0;
  do {
    previousX = x;
    TakeNewtonStep(x);
    ++count;
  } while (!(std::fabs(previousX - x) < tolerance));

  // No colour of their own: the results take the cyan of the button drawn last.
  MoveCursor(kResultColumn, kCountRow);
  WriteInteger(count);
  WriteTextLine("");
  MoveCursor(kResultColumn, kRootRow);
  WriteReal(x, 3, 10);
  WriteTextLine("");
  MoveCursor(kResultColumn, kResidualRow);
  WriteReal(Residual(x), 3, 10);
  WriteTextLine("");
}

void TakeNewtonStep(Real& x) {
  const Real derivative = 1 / std::sqrt(x) + std::sin((kPi * x) / 2) * kHalfPi;
  x = x - Residual(x) / derivative;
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
