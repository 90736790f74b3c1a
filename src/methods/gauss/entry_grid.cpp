#include "methods/gauss/entry_grid.h"

#include <string_view>

#include "console/console.h"
#include "console/screen_hint.h"
#include "method_frame/screen_lines.h"
#include "methods/gauss/zero_pivot_message.h"

namespace {

constexpr std::string_view kEntryTitle = "       ░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░        ";
constexpr std::string_view kGridTop = "       ┌──────┬──────┬──────┬──────┬──────┐        ";
constexpr std::string_view kCellRow = "       │      │      │      │      │      │        ";
constexpr std::string_view kGridMiddle = "       ├──────┼──────┼──────┼──────┼──────┤        ";
constexpr std::string_view kGridBottom = "       └──────┴──────┴──────┴──────┴──────┘        ";

// Shown centred below the grid from a refused text until the next number is taken.
constexpr std::string_view kNumberHint = "ВВЕДИТЕ ЧИСЛО";
constexpr std::string_view kNoHint = "             ";  // as many blanks as the hint has characters
constexpr int kHintColumn = 34;
constexpr int kHintRow = 20;

void ShowNumberHint() {
  MoveCursor(kHintColumn, kHintRow);
  SetTextColour(kLightRed);
  WriteText(kNumberHint);
  SetTextColour(kGreen);  // the echo of what is typed next stays green
}

void EraseNumberHint() {
  MoveCursor(kHintColumn, kHintRow);
  WriteText(kNoHint);
}

// Reads the number of cell (i, j), its echo starting at the cell's first column; false when Esc
// leaves the entry.
bool ReadCell(int i, int j, Real& value) {
  bool refused = false;
  for (;;) {
    MoveCursor(7 * j + 16, 2 * i + 9);
    if (ReadReal(value)) break;
    if (NumberEntryLeft()) return false;
    EraseRefusedEcho();
    ShowNumberHint();
    refused = true;
  }
  if (refused) EraseNumberHint();
  return true;
}

}  // namespace

void DrawEntryGrid() {
  DrawLine(9, kGreen, kEntryTitle);
  DrawLine(10, kGreen, kGridTop);
  for (int row = 11; row <= 17; row += 2) {
    DrawLine(row, kGreen, kCellRow);
    if (row < 17) DrawLine(row + 1, kGreen, kGridMiddle);
  }
  DrawLine(18, kGreen, kGridBottom);
  SetScreenHint("Введите 20 чисел через пробел, Enter — ввод, Backspace — стереть, Esc — в меню",
                "Type 20 numbers with blanks between them, Enter: take them, Backspace: erase, Esc: to the menu");
}

bool EnterCoefficients(CoefficientMatrix& matrix, bool& Solvable) {
  DiscardTypedLine();  // numbers typed beyond an earlier entry's last cell are not this entry's
  for (int i = 1; i <= kEquations; ++i) {
    for (int j = 1; j <= kMatrixColumns; ++j) {
      if (!ReadCell(i, j, matrix(i, j))) return false;
      // Only the first number writes the leading element, so only it can stop the entry.
      if (matrix(1, 1) == 0) {
        DrawZeroPivotMessage();
        Solvable = false;
        return true;
      }
    }
  }
  return true;
}

bool EnterRemainingCoefficients(CoefficientMatrix& matrix, int entered) {
  if (entered == 0) DiscardTypedLine();  // a fresh entry, as EnterCoefficients begins
  for (int cell = entered; cell < kEquations * kMatrixColumns; ++cell) {
    const int i = cell / kMatrixColumns + 1;
    const int j = cell % kMatrixColumns + 1;
    if (!ReadCell(i, j, matrix(i, j))) return false;
  }
  return true;
}
