#include "methods/gauss/gauss.h"

#include <string_view>

#include "console/console.h"
#include "methods/gauss/entry_grid.h"
#include "methods/gauss/result_screen.h"
#include "shell/method_frame.h"
#include "shell/screen_lines.h"

namespace {

constexpr std::string_view kZeroPivotMessage = "       ░░░░░ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ░░░░░        ";

}  // namespace

void DrawZeroPivotMessage() {
  DrawMethodHeader(kGaussTitle);
  DrawLine(9, kLightRed, kZeroPivotMessage);
}

void RunGauss() {
  bool Solvable = true;
  CoefficientMatrix matrix{};
  DrawEntryGrid();
  EnterCoefficients(matrix, Solvable);
  if (Solvable) SolveGauss(matrix, Solvable);
  if (!Solvable) DrawZeroPivotMessage();
  WaitReturnButton();
}
